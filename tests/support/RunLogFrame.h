// SPDX-License-Identifier: GPL-3.0-or-later
// A run log's report without its frame: a log opens with its start and setup
// and closes with its end and duration, around the report the run wrote.
#pragma once

#include <string>

namespace testing_support {

// The report inside the log's text; a log without its opening or closing
// lines fails the test and is given back whole.
std::string ReportInRunLog(const std::string& log);

}  // namespace testing_support
