#include "tables/points/MidPoints.h"

#include "core/DegreeMath.h"
#include "platform/Forms.h"
#include "tables/points/BodyGrid.h"
#include "tables/points/PointBodies.h"

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Мидпойнты",
    .clientWidthTwips = 9480,
    .clientHeightTwips = 5490,
    .outerWidthTwips = 9600,
    .outerHeightTwips = 5910,
    .icon = IconSource::MainWindow,
};

} // namespace

MidPoints::MidPoints()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("MidPoints"));
    AddBodyGrid(*this);
    AddPrintImage({ 8970, 180, 240, 240 });

    ApplyCaptionAndIcon(ChartName());
    FillBodyGrid(*this, MidPnt);
    SetUpFrame(platform::ChildBorder::Sizable);
    ApplyOuterSize();
}

double MidPoints::MidPnt(double a, double b)
{
    return core::Norm360((a + b) / 2);
}

void ShowMidPoints()
{
    platform::Forms::Show(platform::Forms::Load<MidPoints>());
}

} // namespace tables
