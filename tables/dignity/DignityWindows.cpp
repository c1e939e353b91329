#include "tables/dignity/DignityWindows.h"

#include "platform/Forms.h"
#include "tables/dignity/AfeticsWindow.h"
#include "tables/dignity/Almuten.h"
#include "tables/dignity/MagStar.h"
#include "tables/dignity/Status.h"

#include <utility>

namespace tables {

namespace {

template <class T, class... Args> void OpenTable(Args&&... args)
{
    T* window = platform::Forms::Load<T>(std::forward<Args>(args)...);
    try {
        window->Load();
    } catch (...) {
        platform::Forms::Unload(window);
        throw;
    }
    platform::Forms::Show(window);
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

} // namespace tables
