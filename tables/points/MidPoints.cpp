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
    SetUpFrame(platform::ChildBorder::Sizable);
}

bool MidPoints::Load()
{
    return Fill([this] {
        ApplyCaptionAndIcon(ChartName());
        FillBodyGrid(*this, MidPnt);
        ApplyOuterSize();
    });
}

double MidPoints::MidPnt(double a, double b)
{
    return core::Norm360((a + b) / 2);
}

void ShowMidPoints()
{
    platform::Forms::Open(new MidPoints, &MidPoints::Load);
}

} // namespace tables
