#include "tables/dignity/DignityWindows.h"

#include "platform/Forms.h"
#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"
#include "tables/dignity/AfeticsWindow.h"
#include "tables/dignity/Almuten.h"
#include "tables/dignity/MagStar.h"
#include "tables/dignity/Status.h"

#include <utility>

namespace tables {

namespace {

template <class T, class... Args> void OpenTable(Args&&... args)
{
    platform::Forms::Open(
        platform::Forms::Load<T>(std::forward<Args>(args)...), [](T& window) { window.Load(); });
}

} // namespace

void ShowStatus()
{
    OpenTable<Status>();
}

void ShowAfetics(const AfeticsLayout& layout)
{
    OpenTable<AfeticsWindow>(layout);
}

void ShowAlmuten()
{
    OpenTable<Almuten>();
}

void ShowMagStar()
{
    platform::Forms::Show(&MagStar::Instance());
}

void RegisterDignityWindows()
{
    using shell::RegisterForm;
    namespace cmd = shell::cmd;
    RegisterForm({ .form = cmd::kStatus,
        .open = [](const QString&) { ShowStatus(); },
        .widthTwips = 9435,
        .heightTwips = 7065,
        .shows = shell::ShowsChart::AsShown });
    for (const AfeticsLayout* layout : { &kAfetLayout, &kAfetBrhLayout, &kMedAfetLayout })
        RegisterForm({ .form = layout->formName,
            .open = [layout](const QString&) { ShowAfetics(*layout); },
            .widthTwips = layout->design.outerWidthTwips,
            .heightTwips = layout->design.outerHeightTwips,
            .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kAlmuten,
        .open = [](const QString&) { ShowAlmuten(); },
        .widthTwips = 3165,
        .heightTwips = 5000,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kMagStar,
        .open = [](const QString&) { ShowMagStar(); },
        .widthTwips = 9480,
        .heightTwips = 6585,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown });
}

} // namespace tables
