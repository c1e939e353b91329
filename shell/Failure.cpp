#include "shell/Failure.h"

#include "core/CalcError.h"
#include "platform/MsgBox.h"

#include <QWidget>

#include <new>
#include <stdexcept>

namespace shell {

namespace {
const char* const kLowMemory = "Черезвычайно мало памяти...";
const char* const kLowMemoryTitle = "Мало памяти";
const char* const kCalcTitle = "Ошибка расчёта";
} // namespace

QString FailureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return QString::fromUtf8(kLowMemory);
    } catch (const core::CalcError& e) {
        return QString::fromUtf8(e.what());
    } catch (const PlainFailure& e) {
        return QString::fromUtf8(e.what());
    } catch (const std::overflow_error& e) {
        return QStringLiteral("Число вне допустимого диапазона. ") + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        return QStringLiteral("Ошибка: ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Неизвестная ошибка.");
    }
}

void ReportPipelineFailure(QWidget* parent, std::exception_ptr failure)
{
    ReportFailure(parent, failure, QString::fromUtf8(kLowMemory));
}

void ReportFailure(QWidget* parent, std::exception_ptr failure, const QString& lowMemoryText)
{
    bool lowMemory = false;
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        lowMemory = true;
    } catch (...) {
    }
    platform::MsgBox(lowMemory ? lowMemoryText : FailureText(failure), platform::MsgButtons::OK,
        platform::MsgIcon::Critical, QString::fromUtf8(lowMemory ? kLowMemoryTitle : kCalcTitle),
        parent);
}

} // namespace shell
