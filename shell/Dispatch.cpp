#include "shell/Dispatch.h"

#include "core/NumberText.h"
#include "shell/Options.h"

#include <cmath>
#include <map>
#include <utility>

namespace shell {

namespace {

std::map<std::pair<ChartKind, int>, WindowFactory>& Factories()
{
    static std::map<std::pair<ChartKind, int>, WindowFactory> factories;
    return factories;
}

bool Show(ChartKind kind)
{
    const int code = ChartPictureCode();
    auto it = Factories().find({ kind, code });
    if (it == Factories().end())
        return false;
    it->second();
    return true;
}

} // namespace

void RegisterChartWindow(ChartKind kind, int pictureCode, WindowFactory factory)
{
    Factories()[{ kind, pictureCode }] = std::move(factory);
}

bool HasChartWindow(ChartKind kind, int pictureCode)
{
    return Factories().count({ kind, pictureCode }) != 0;
}

void ClearChartWindowsForTests()
{
    Factories().clear();
}

int ChartPictureCode()
{
    const std::string text = Options::Instance().ChartCodeText().toStdString();
    const std::optional<double> value = core::StrictNumber(text);
    if (!value)
        throw PictureCodeError("Код вида карты в настройках («" + text
            + "») не является числом. Выберите вид карты в окне «Опции».");
    // A fractional code matches no window, as it matches no option.
    if (*value != std::floor(*value) || std::fabs(*value) > 1e9)
        return 0;
    return static_cast<int>(*value);
}

bool ShowNatalChart()
{
    return Show(ChartKind::Natal);
}
bool ShowChart2()
{
    return Show(ChartKind::Second);
}
bool ShowChart3()
{
    return Show(ChartKind::ArcMoved);
}
bool ShowChart4()
{
    return Show(ChartKind::Directed);
}

} // namespace shell
