// A write of the output that failed is reported once, however many of the
// places that write it see the failure.
#pragma once
#include <string>

// "ruvize: cannot write NAME: REASON" on standard error, the first time only.
void ReportOutputFailure(const std::string& name, int error);
