// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener of addresses: what it hands on, and a failure as 31.
// Handlers registered for the schemes take the addresses, so that no browser
// is started.
#include "platform/qt/DesktopUrlOpener.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

namespace {

class AddressCatcher : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> caught;

 public slots:
  void Catch(const QUrl& url) { caught.push_back(url); }
};

TEST(DesktopUrlOpener, HandsTheAddressToTheDesktop) {
  AddressCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Catch");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Catch");
  platform::DesktopUrlOpener opener;
  EXPECT_EQ(opener.Open("https://www.example.org/a b"), 0);
  // Without a scheme, an address is a web address.
  EXPECT_EQ(opener.Open("www.example.org"), 0);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  ASSERT_EQ(catcher.caught.size(), 2u);
  EXPECT_EQ(catcher.caught[0], QUrl(QStringLiteral("https://www.example.org/a%20b")));
  EXPECT_EQ(catcher.caught[1], QUrl(QStringLiteral("http://www.example.org")));
}

TEST(DesktopUrlOpener, AnAddressNothingCanOpenIsFailure31) {
  platform::DesktopUrlOpener opener;
  EXPECT_EQ(opener.Open(""), platform::kNoProgramForAddress);
  EXPECT_EQ(platform::kNoProgramForAddress, 31);
}

}  // namespace

#include "DesktopUrlOpener_test.moc"
