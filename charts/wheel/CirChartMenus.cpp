// The menus of the natal wheel. Items that open windows of other folders run the command
// registered for that window and are bound to it, so they stay disabled while none is registered.

#include "charts/wheel/CirChart.h"

#include "charts/common/WindowsMenu.h"

#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "shell/About.h"
#include "shell/Commands.h"
#include "shell/Main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace charts {

QAction* CirChart::AddCommand(
    QMenu* menu, const char* name, const char* caption, const char* id, bool wait)
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    const QString command = QString::fromLatin1(id);
    shell::BindCommand(item, command);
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
    AddCommand(mnuChart, "mnuChartOpen", "&Открыть", "OpenFile");
    AddCommand(mnuChart, "mnuChartSaveAs", "&Сохранить", "WriteChartFile");
    mnuSavePic
        = item(mnuChart, "mnuSavePic", "Сохранить о&браз карты", [this] { mnuSavePic_Click(); });
    mnuChartClose = item(mnuChart, "mnuChartClose", "&Закрыть", [this] { mnuChartClose_Click(); });
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartChorar", "&Хорар неизвестного момента", "Chorar");
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartHelio", "&Гелиоцентрическая схема", "CirHelio");
    AddCommand(mnuChart, "mnuChartCosmos", "З&вездная карта", "frmCosmos");
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartAmsas", "&Амсы (гармоники)", "Amsas");
    AddCommand(mnuChart, "mnuChartTema", "Т&ематическая карта", "Tema");
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuChartTransit", "&Транзит", "Transit");
    AddCommand(mnuChart, "mnuChartSolar", "Со&ляр", "Solar");
    AddCommand(mnuChart, "mnuChartLunar", "Л&унар", "Lunar");
    AddCommand(mnuChart, "mnuChartLunatio", "Луна&ция", "Lunatio");
    mnuChart->addSeparator();
    AddCommand(mnuChart, "mnuCharProgress", "П&рогрессия", "Progress");
    AddCommand(mnuChart, "mnuChartPrefect", "&Префекция", "Prefect");
    AddCommand(mnuChart, "mnuChartSutDir", "&Дирекция", "SutDir");
    mnuChart->addSeparator();
    mnuChartPrint = item(mnuChart, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); });
    mnuChart->addSeparator();
    mnuChartExit = item(mnuChart, "mnuChartExit", "&Выход", [this] { mnuChartExit_Click(); });

    QMenu* mnuTab = menu(nullptr, "mnuTab", "&Таблицы");
    AddCommand(mnuTab, "mnuTabTocTab", "&Эклиптические координаты планет", "TocTab", true);
    AddCommand(mnuTab, "mnuTabHelio", "&Гелиоцентрические координаты планет", "frmHelio");
    AddCommand(mnuTab, "mnuTabAsp", "Ас&пекты натала", "CosAsp", true);
    AddCommand(mnuTab, "mnuTabCusasp", "Аспе&кты к куспидам", "CusAsp", true);
    AddCommand(mnuTab, "mnuTabYadro", "&Ядро и статус космограммы", "Status", true);
    mnuTabAfet = menu(mnuTab, "mnuTabAfet", "&Афетика");
    AddCommand(mnuTabAfet, "mnuTabAfetNormal", "&Стандартная", "Afet", true);
    AddCommand(mnuTabAfet, "mnuTabAfetBrh", "&По Брахмагупте", "AfetBrh", true);
    AddCommand(mnuTabAfet, "mnuTabAfetMed", "&Медицинская", "MedAfet", true);
    AddCommand(mnuTab, "mnuTabAlmuten", "А&льмутены домов", "Almuten", true);
    AddCommand(mnuTab, "mnuTabMidpoint", "&Мидпойнты", "MidPoints", true);
    AddCommand(mnuTab, "mnuTabParsy", "&Парсы", "Parsy", true);
    AddCommand(mnuTab, "mnuTabStarlist", "Неподвижные &звезды", "StarList", true);
    AddCommand(mnuTab, "mnuTabNaks", "&Накшатры", "Naksatras", true);
    AddCommand(mnuTab, "mnuTabEquat", "&Системы координат", "Equator", true);

    QMenu* mnuMap = menu(nullptr, "mnuMap", "&Астрокартография");
    AddCommand(mnuMap, "mnuMapMap", "&Карта мира", "frmMap", true);
    AddCommand(mnuMap, "mnuMapTable", "&Таблица астрокартограммы", "frmMapTable");

    QMenu* mnuSyn = menu(nullptr, "mnuSyn", "&Совмещения");
    AddCommand(mnuSyn, "mnuSynSynastry", "&Синастрии", "Synastry");
    AddCommand(mnuSyn, "mnuSynComposit", "К&омпозит", "Composit");
    mnuSynKama = AddCommand(mnuSyn, "mnuSynKama", "&Кама-Мультивыбор", "MultSel");
    mnuSynArtha = AddCommand(mnuSyn, "mnuSynArtha", "&Артха-Мультивыбор", "MultSel2");
    mnuSynKama->setVisible(false);
    mnuSynArtha->setVisible(false);

    QMenu* mnuTools = menu(nullptr, "mnuTools", "&Инструменты");
    QMenu* mnuBlank = menu(mnuTools, "mnuBlank", "&Бланк для печати");
    mnuBlankCreate = AddCommand(mnuBlank, "mnuBlankCreate", "&Создать", "frmBlank");
    AddCommand(mnuTools, "mnuToolsTownEdit", "&База данных по городам", "TownEdit");
    AddCommand(mnuTools, "mnuStarEdit", "База данных по &Звездам", "StarEdit");
    mnuTools->addSeparator();
    AddCommand(mnuTools, "mnuEphemer", "&Эфемериды", "NewEph");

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

    platform::BuildMenus(menuBar, WindowsMenuRows());
    AttachWindowsList(menuBar);

    QMenu* mnuHelp = menu(nullptr, "mnuHelp", "&?");
    mnuHelpTopics
        = item(mnuHelp, "mnuHelpTopics", "&Содержание", [this] { mnuHelpTopics_Click(); });
    mnuHelp->addSeparator();
    AddCommand(mnuHelp, "mnuHelpMagStar", "&Звезда магов", "MagStar");
    mnuHelp->addSeparator();
    mnuHelpAbout
        = item(mnuHelp, "mnuHelpAbout", "&О программе…", [this] { shell::ShowAbout(this); });

    platform::SetChildMenuBar(this, menuBar);
}

} // namespace charts
