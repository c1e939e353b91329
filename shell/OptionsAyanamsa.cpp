/*
 * Builds the ayanamsa tab of the settings window as four radio buttons and keeps them in step with
 * the txtAyanam field through codes 1 to 4, taken from the button order. When a button turns on,
 * its code is written into txtAyanam. SetOptAyanam checks the button for a code, and
 * AyanamsaOption reads the code back from the checked button. BuildAyanamsaPage must run before
 * either of them, since both dereference the four button fields.
 */
#include "shell/Options.h"

#include "shell/Door.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

void Options::BuildAyanamsaPage()
{
    auto* page = new QWidget();
    auto* frame = new QGroupBox(QStringLiteral("Вид айанамсы"), page);
    frame->setObjectName(QStringLiteral("frAyan"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    pageLayout->addStretch();
    auto* box = new QVBoxLayout(frame);
    optTropical = new QRadioButton(QStringLiteral("Тропический зодиак (отсутствует)"), frame);
    optNalini = new QRadioButton(QStringLiteral("По Лахири - Налини-Кантхе"), frame);
    optAquarius = new QRadioButton(QStringLiteral("По Раману"), frame);
    optGauranga = new QRadioButton(QStringLiteral("По Фейгану - Брэдли"), frame);
    // Codes follow the initializer order below: optTropical 1, optNalini 2, optAquarius 3,
    // optGauranga 4. SetOptAyanam and AyanamsaOption use the same mapping.
    int code = 1;
    for (QRadioButton* b : { optTropical, optNalini, optAquarius, optGauranga }) {
        box->addWidget(b);
        // The counter is copied before the lambda captures it, so each button keeps its own code
        // and not the counter's final value.
        const int c = code++;
        connect(b, &QRadioButton::toggled, this, [this, c](bool on) {
            // Radio buttons in one frame emit toggled both for the button turning off and for the
            // one turning on. Only the one turning on writes its code.
            if (on)
                RunGuarded(this, [this, c] { txtAyanam->setText(QString::number(c)); });
        });
    }
    optTropical->setObjectName(QStringLiteral("optTropical"));
    optNalini->setObjectName(QStringLiteral("optNalini"));
    optAquarius->setObjectName(QStringLiteral("optAquarius"));
    optGauranga->setObjectName(QStringLiteral("optGauranga"));
    // This is checked after the connections exist, so it fires the handler and txtAyanam starts at
    // 1.
    optTropical->setChecked(true);
    tabOpt->addTab(page, QStringLiteral("Айанамса"));
}

void Options::SetOptAyanam(int code)
{
    QRadioButton* buttons[] = { optTropical, optNalini, optAquarius, optGauranga };
    // A code outside 1..4 is ignored and leaves the current choice as it is. For example, code 3
    // checks buttons[2], which is optAquarius.
    if (code >= 1 && code <= 4)
        buttons[code - 1]->setChecked(true);
}

int Options::AyanamsaOption() const
{
    if (optTropical->isChecked())
        return 1;
    if (optNalini->isChecked())
        return 2;
    if (optAquarius->isChecked())
        return 3;
    if (optGauranga->isChecked())
        return 4;
    // The result is 0 when no button is checked.
    return 0;
}

} // namespace shell
