#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

class QWidget;

namespace shell {

// A failure whose message says all the user needs to know (a setting that cannot be read): it is
// reported with that text alone, as a calculation fault is.
class PlainFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reports a failure of a chart-building handler: a real allocation failure with the classic
// low-memory message, anything else with a message naming the problem. The caller's window
// stays open and usable.
void ReportPipelineFailure(QWidget* parent, std::exception_ptr failure);

// The same report with a window's own low-memory text in place of the pipeline's.
void ReportFailure(QWidget* parent, std::exception_ptr failure, const QString& lowMemoryText);

// The message text a failure is reported with (tests read it).
QString FailureText(std::exception_ptr failure);

} // namespace shell
