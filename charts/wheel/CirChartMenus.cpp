// The menus of the natal wheel. Items that open windows of other folders run the command
// registered for that window and stay disabled while none is registered.

#include "charts/wheel/CirChart.h"

#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "shell/About.h"
#include "shell/Main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace charts {

QAction* CirChart::AddCommand(
    QMenu* menu, const char* name, const char* caption, WheelCommand command, bool wait)
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(false);
    Connect(item, [this, command, wait] { RunCommand(command, wait); });
    commandItems[command] = item;
    return item;
}

void CirChart::BuildMenus()
{
    menuBar = new QMenuBar(this);
    auto item = [this](QMenu* menu, const char* name, const char* caption,
                    std::function<void()> handler) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        Connect(a, std::move(handler));
        return a;
    };
    auto menu = [this](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption))
                          : menuBar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* mnuChart = menu(nullptr, "mnuChart", "&Гороскоп");
    mnuChartNew
        = item(mnuChart, "mnuChartNew", "&Новый", [] { shell::MainWindow().mnuChartNew_Click(); });
    AddCommand(mnuChart, "mnuChartOpen", "&Открыть", WheelCommand::ChartOpen);
    AddCommand(mnuChart, "mnuChartSaveAs", "&Сохранить", WheelCommand::ChartSave);
    mnuSavePic
        = item(mnuChart, "mnuSavePic", "Сохранить о&браз карты", [this] { mnuSavePic_Click(); });
    mnuChartClose = item(mnuChart, "mnuChartClose", "&Закрыть", [this] { mnuChartClose_Click(); });
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartChorar", "&Хорар неизвестного момента", WheelCommand::Chorar);
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartHelio", "&Гелиоцентрическая схема", WheelCommand::Helio);
    AddCommand(mnuChart, "mnuChartCosmos", "З&вездная карта", WheelCommand::Cosmos);
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartAmsas", "&Амсы (гармоники)", WheelCommand::Amsas);
    AddCommand(mnuChart, "mnuChartTema", "Т&ематическая карта", WheelCommand::Tema);
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartTransit", "&Транзит", WheelCommand::Transit);
    AddCommand(mnuChart, "mnuChartSolar", "Со&ляр", WheelCommand::Solar);
    AddCommand(mnuChart, "mnuChartLunar", "Л&унар", WheelCommand::Lunar);
    AddCommand(mnuChart, "mnuChartLunatio", "Луна&ция", WheelCommand::Lunatio);
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuCharProgress", "П&рогрессия", WheelCommand::Progress);
    AddCommand(mnuChart, "mnuChartPrefect", "&Префекция", WheelCommand::Prefect);
    AddCommand(mnuChart, "mnuChartSutDir", "&Дирекция", WheelCommand::SutDir);
    mnuChart->addSeparator();
    mnuChartPrint = item(mnuChart, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); });
    mnuChart->addSeparator();
    mnuChartExit = item(mnuChart, "mnuChartExit", "&Выход", [this] { mnuChartExit_Click(); });

    QMenu* mnuTab = menu(nullptr, "mnuTab", "&Таблицы");
    AddCommand(
        mnuTab, "mnuTabTocTab", "&Эклиптические координаты планет", WheelCommand::TocTab, true);
    AddCommand(
        mnuTab, "mnuTabHelio", "&Гелиоцентрические координаты планет", WheelCommand::HelioTable);
    AddCommand(mnuTab, "mnuTabAsp", "Ас&пекты натала", WheelCommand::CosAsp, true);
    AddCommand(mnuTab, "mnuTabCusasp", "Аспе&кты к куспидам", WheelCommand::CusAsp, true);
    AddCommand(mnuTab, "mnuTabYadro", "&Ядро и статус космограммы", WheelCommand::Status, true);
    mnuTabAfet = menu(mnuTab, "mnuTabAfet", "&Афетика");
    AddCommand(mnuTabAfet, "mnuTabAfetNormal", "&Стандартная", WheelCommand::AfetNormal, true);
    AddCommand(mnuTabAfet, "mnuTabAfetBrh", "&По Брахмагупте", WheelCommand::AfetBrh, true);
    AddCommand(mnuTabAfet, "mnuTabAfetMed", "&Медицинская", WheelCommand::AfetMed, true);
    AddCommand(mnuTab, "mnuTabAlmuten", "А&льмутены домов", WheelCommand::Almuten, true);
    AddCommand(mnuTab, "mnuTabMidpoint", "&Мидпойнты", WheelCommand::MidPoints, true);
    AddCommand(mnuTab, "mnuTabParsy", "&Парсы", WheelCommand::Parsy, true);
    AddCommand(mnuTab, "mnuTabStarlist", "Неподвижные &звезды", WheelCommand::StarList, true);
    AddCommand(mnuTab, "mnuTabNaks", "&Накшатры", WheelCommand::Naksatras, true);
    AddCommand(mnuTab, "mnuTabEquat", "&Системы координат", WheelCommand::Equator, true);

    QMenu* mnuMap = menu(nullptr, "mnuMap", "&Астрокартография");
    AddCommand(mnuMap, "mnuMapMap", "&Карта мира", WheelCommand::Map, true);
    AddCommand(mnuMap, "mnuMapTable", "&Таблица астрокартограммы", WheelCommand::MapTable);

    QMenu* mnuSyn = menu(nullptr, "mnuSyn", "&Совмещения");
    AddCommand(mnuSyn, "mnuSynSynastry", "&Синастрии", WheelCommand::Synastry);
    AddCommand(mnuSyn, "mnuSynComposit", "К&омпозит", WheelCommand::Composit);
    mnuSynKama = AddCommand(mnuSyn, "mnuSynKama", "&Кама-Мультивыбор", WheelCommand::MultSel);
    mnuSynArtha = AddCommand(mnuSyn, "mnuSynArtha", "&Артха-Мультивыбор", WheelCommand::MultSel2);
    mnuSynKama->setVisible(false);
    mnuSynArtha->setVisible(false);

    QMenu* mnuTools = menu(nullptr, "mnuTools", "&Инструменты");
    QMenu* mnuBlank = menu(mnuTools, "mnuBlank", "&Бланк для печати");
    mnuBlankCreate = AddCommand(mnuBlank, "mnuBlankCreate", "&Создать", WheelCommand::Blank);
    AddCommand(mnuTools, "mnuToolsTownEdit", "&База данных по городам", WheelCommand::TownEdit);
    AddCommand(mnuTools, "mnuStarEdit", "База данных по &Звездам", WheelCommand::StarEdit);
    mnuTools->addSeparator();
    AddCommand(mnuTools, "mnuEphemer", "&Эфемериды", WheelCommand::NewEph);

    QMenu* mnuOptionS = menu(nullptr, "mnuOptionS", "&Настройки");
    mnuOptionOpt = item(mnuOptionS, "mnuOptionOpt", "&Опции", [this] { mnuOptionOpt_Click(); });
    mnuOptionAsp = item(mnuOptionS, "mnuOptionAsp", "&Аспекты", [this] { ShowAspectPanel(); });
    AddGlyphSizeMenu(mnuOptionS, QStringLiteral("Размер &Значков планет"));
    mnuOptionS->addSeparator();
    mnuOptionLocalToolbar = item(mnuOptionS, "mnuOptionLocalToolbar",
        "&Местная панель инструментов", [this] { mnuOptionLocalToolbar_Click(); });
    mnuOptionLocalToolbar->setCheckable(true);
    mnuOptionLocalToolbar->setChecked(true);
    SetLocalToolbarItem(mnuOptionLocalToolbar);
    mnuOptionToolbar = item(mnuOptionS, "mnuOptionToolbar", "Основная &панель инструментов",
        [this] { mnuOptionToolbar_Click(); });
    mnuOptionToolbar->setCheckable(true);
    mnuOptionToolbar->setChecked(true);

    QMenu* mnuWindowS = menu(nullptr, "mnuWindowS", "&Окна");
    item(mnuWindowS, "mnuWindowCascade", "&Каскад",
        [] { platform::Cascade(shell::MainWindow().Mdi()); });
    item(mnuWindowS, "mnuWindowTileHorizontal", "Мозаика &Горизонтальная",
        [] { platform::TileHorz(shell::MainWindow().Mdi()); });
    item(mnuWindowS, "mnuWindowTileVertical", "Мозаика &Вертикальная",
        [] { platform::TileVert(shell::MainWindow().Mdi()); });
    mnuWindowS->addSeparator();
    item(mnuWindowS, "mnuWindowMinAll", "&Свернуть все", [] { platform::Forms::MinimizeAll(); });
    item(mnuWindowS, "mnuWindowArrangeIcon", "В&ыровнять иконки",
        [] { platform::ArrangeIcons(shell::MainWindow().Mdi()); });
    AttachWindowList(mnuWindowS);

    QMenu* mnuHelp = menu(nullptr, "mnuHelp", "&?");
    mnuHelpTopics
        = item(mnuHelp, "mnuHelpTopics", "&Содержание", [this] { mnuHelpTopics_Click(); });
    mnuHelp->addSeparator();
    AddCommand(mnuHelp, "mnuHelpMagStar", "&Звезда магов", WheelCommand::MagStar);
    mnuHelp->addSeparator();
    mnuHelpAbout
        = item(mnuHelp, "mnuHelpAbout", "&О программе…", [this] { shell::ShowAbout(this); });

    platform::FollowItemStates(menuBar);
    platform::SetChildMenuBar(this, menuBar);
}

} // namespace charts
