/*
 * Builds the colour tab: four swatches whose backgrounds hold the aspect class colours, hidden
 * per-class component labels, and three sliders running 0..255. Clicking a swatch stores its class
 * in lblColId, loads the sliders from that class's labels and moves the marker under it. Moving a
 * slider writes its value into the selected class's label, and each label write repacks that
 * class's swatch colour as red + 256·green + 65536·blue. lblColId is the shared state that ties
 * swatch clicks, slider moves and recolouring together.
 */
#include "shell/Options.h"

#include "platform/Colors.h"
#include "platform/Text.h"
#include "shell/Door.h"
#include "shell/OptionsFields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// One aspect class: the swatch's object name, its caption, and a marker offset in twips that
// SwatchClick stores on imgPoint_.
struct ClassDef {
    const char* name;
    const char* caption;
    int markerLeftTwips;
};
constexpr ClassDef kClasses[Options::kClassCount] = {
    { "picRed", "Красные", 1035 },
    { "picBlack", "Черные", 2220 },
    { "picGreen", "Зеленые", 3360 },
    { "picBlue", "Синие", 4500 },
};

// A colour component as the colour functions take it: whole, 0 to 255.
int Component(const QString& text)
{
    // FieldValue may return infinities or out-of-range numbers, so clamping before lround keeps
    // the result in range. For example, "300" gives 255, "-4" gives 0 and "12.6" gives 13.
    return static_cast<int>(std::lround(std::clamp(FieldValue(text), 0.0, 255.0)));
}

} // namespace

// A colour box whose background colour is the class colour the aspect tests read.
class ColorSwatch : public QLabel {
public:
    ColorSwatch(int cls, Options* owner)
        : cls_(cls)
        , owner_(owner)
    {
        setFixedSize(60, 40);
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        // The swatch starts at 0 until a component write recolours it.
        SetColor(0);
    }
    void SetColor(std::int32_t color)
    {
        color_ = color;
        QPalette p = palette();
        // autoFillBackground makes the Window role of the palette visible as the box fill.
        p.setColor(QPalette::Window, platform::ToQColor(color));
        setPalette(p);
    }
    std::int32_t Color() const { return color_; }

protected:
    // A press of any mouse button selects this class for editing.
    void mousePressEvent(QMouseEvent*) override { owner_->SwatchClick(cls_); }

private:
    int cls_;
    Options* owner_;
    std::int32_t color_ = 0;
};

void Options::BuildColorsPage()
{
    auto* page = new QWidget();
    auto* frame = new QGroupBox(QStringLiteral("Аспекты"), page);
    frame->setObjectName(QStringLiteral("frAsp"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < kClassCount; ++k) {
        auto* caption = new QLabel(QString::fromUtf8(kClasses[k].caption), frame);
        swatches_[k] = new ColorSwatch(k, this);
        swatches_[k]->setObjectName(QString::fromUtf8(kClasses[k].name));
        grid->addWidget(caption, 0, k, Qt::AlignHCenter);
        grid->addWidget(swatches_[k], 1, k, Qt::AlignHCenter);
        // Each class has three labels holding its component texts. They are parented to the dialog
        // and never laid out, so they serve only as storage for ComponentText and
        // SetComponentText.
        for (int c = 0; c < 3; ++c) {
            auto* label = new QLabel(this);
            label->hide();
            components_[k][c] = label;
        }
    }
    imgPoint_ = new QLabel(QStringLiteral("▲"), frame);
    imgPoint_->setObjectName(QStringLiteral("imgPoint"));
    // The marker starts under column 0 until a swatch is clicked.
    grid->addWidget(imgPoint_, 2, 0, Qt::AlignHCenter);

    const char* captions[3]
        = { "Красная составляющая", "Зеленая составляющая", "Синяя составляющая" };
    // These are pointers to the dialog's slider fields, so the loop can assign sldRed, sldGreen
    // and sldBlue directly.
    QSlider** sliders[3] = { &sldRed, &sldGreen, &sldBlue };
    for (int c = 0; c < 3; ++c) {
        auto* label = new QLabel(QString::fromUtf8(captions[c]), page);
        auto* slider = new QSlider(Qt::Horizontal, page);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        // The value is set before the connection is made, so building the page runs no
        // SliderChange.
        slider->setValue(0);
        *sliders[c] = slider;
        pageLayout->addWidget(label);
        pageLayout->addWidget(slider);
        // valueChanged also fires for setValue calls made in code. That is how SwatchClick's
        // loading of the sliders writes its values back into the labels.
        connect(slider, &QSlider::valueChanged, this,
            [this, c](int v) { RunGuarded(this, [this, c, v] { SliderChange(c, v); }); });
    }
    sldRed->setObjectName(QStringLiteral("sldRed"));
    sldGreen->setObjectName(QStringLiteral("sldGreen"));
    sldBlue->setObjectName(QStringLiteral("sldBlue"));
    pageLayout->addStretch();
    tabOpt->addTab(page, QStringLiteral(" Настройка цветов"));
}

std::int32_t Options::ClassColor(int cls) const
{
    // at() throws std::out_of_range for a class outside 0..kClassCount-1.
    return swatches_.at(cls)->Color();
}

QString Options::ComponentText(int cls, int component) const
{
    return components_.at(cls).at(component)->text();
}

void Options::SetComponentText(int cls, int component, const QString& text)
{
    QLabel* label = components_.at(cls).at(component);
    label->setText(text);
    // Any change of a component recolours the class named by lblColId.
    Recolour();
}

void Options::Recolour()
{
    // If lblColId is out of range or holds no number that OptionCode accepts, nothing is
    // recoloured.
    const int cls = OptionCode(lblColId->text());
    if (cls < 0 || cls >= kClassCount)
        return;
    int rgb[3];
    for (int c = 0; c < 3; ++c)
        rgb[c] = Component(components_[cls][c]->text());
    // For example, components 255, 128 and 0 pack to 255 + 32768 + 0 = 33023.
    swatches_[cls]->SetColor(rgb[0] + 256 * rgb[1] + 65536 * rgb[2]);
}

void Options::SwatchClick(int cls)
{
    // lblColId is set before the sliders move, because each slider change reads it to find the
    // class to write.
    lblColId->setText(platform::NumberText(cls));
    // Moving a slider writes its value back into the class's label, as a slider change does.
    QSlider* sliders[3] = { sldRed, sldGreen, sldBlue };
    // All three values are read before any slider moves. Each setValue that changes a slider
    // writes its rounded value back into the label, so a label holding "12.6" becomes "13".
    int values[3];
    for (int c = 0; c < 3; ++c)
        values[c] = Component(ComponentText(cls, c));
    for (int c = 0; c < 3; ++c)
        sliders[c]->setValue(values[c]);
    // The marker stands under the swatch being edited.
    if (auto* grid = qobject_cast<QGridLayout*>(swatches_[cls]->parentWidget()->layout())) {
        grid->removeWidget(imgPoint_);
        grid->addWidget(imgPoint_, 2, cls, Qt::AlignHCenter);
    }
    // The class's twip offset is kept as a dynamic property on the marker.
    imgPoint_->setProperty("markerLeftTwips", kClasses[cls].markerLeftTwips);
}

void Options::SliderChange(int component, int value)
{
    // Before any swatch is clicked, lblColId may name no class, and then slider moves change
    // nothing.
    const int cls = OptionCode(lblColId->text());
    if (cls < 0 || cls >= kClassCount)
        return;
    SetComponentText(cls, component, platform::NumberText(value));
}

} // namespace shell
