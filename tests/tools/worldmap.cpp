// Draws the world picture of the map windows (resources/worldmap.jpg) from the countries of
// Natural Earth at 1:50m as the npm package world-atlas 2.0.2 packs them (TopoJSON).
//
// Source: Natural Earth, 1:50m Admin 0 countries, public domain (naturalearthdata.com);
// packaging: world-atlas 2.0.2, ISC licence, copyright Michael Bostock.
// scripts/make-world-map.sh fetches the package with `npm pack` and runs this program:
//     worldmap countries-50m.json worldmap.jpg
//
// The picture is 800 x 400 pixels in the equirectangular projection, registered with the map
// windows' scale: their drawing area of 799 x 397 pixels spans longitude -180..180 and latitude
// 90..-90, so longitude x stands at pixel (x + 180) * 799 / 360 and latitude y at
// (90 - y) * 397 / 180, and a line drawn by the program falls on the coast it names. Land is
// filled, coastlines (arcs of one country) drawn dark, state borders (arcs shared by two) light,
// with a 30-degree graticule labelled -150 .. 150 at the bottom and 60 .. -60 at the left.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 400;
constexpr double kAreaWidth = 799, kAreaHeight = 397;

const QColor kSea(206, 226, 242);
const QColor kLand(243, 236, 214);
const QColor kCoast(40, 70, 110);
const QColor kBorder(170, 120, 120);
const QColor kGrid(120, 130, 150);

QPointF Project(double lon, double lat)
{
    return { (lon + 180) * kAreaWidth / 360, (90 - lat) * kAreaHeight / 180 };
}

struct Topology {
    std::vector<std::vector<QPointF>> arcs; // decoded, in degrees
};

Topology Decode(const QJsonObject& root)
{
    const QJsonObject transform = root[QStringLiteral("transform")].toObject();
    const QJsonArray scale = transform[QStringLiteral("scale")].toArray();
    const QJsonArray translate = transform[QStringLiteral("translate")].toArray();
    Topology t;
    for (const QJsonValue arcValue : root[QStringLiteral("arcs")].toArray()) {
        std::vector<QPointF> arc;
        double x = 0, y = 0; // positions are delta-encoded
        for (const QJsonValue p : arcValue.toArray()) {
            const QJsonArray q = p.toArray();
            x += q[0].toDouble();
            y += q[1].toDouble();
            arc.emplace_back(x * scale[0].toDouble() + translate[0].toDouble(),
                y * scale[1].toDouble() + translate[1].toDouble());
        }
        t.arcs.push_back(std::move(arc));
    }
    return t;
}

// A ring as a list of arc indexes; ~i stands for arc i reversed.
std::vector<QPointF> Ring(const Topology& t, const QJsonArray& indexes)
{
    std::vector<QPointF> ring;
    for (const QJsonValue v : indexes) {
        const int i = v.toInt();
        std::vector<QPointF> arc = t.arcs[static_cast<std::size_t>(i < 0 ? ~i : i)];
        if (i < 0)
            std::reverse(arc.begin(), arc.end());
        // Consecutive arcs share their joining point.
        ring.insert(ring.end(), ring.empty() ? arc.begin() : arc.begin() + 1, arc.end());
    }
    return ring;
}

// A ring that crosses the 180th meridian jumps by almost a full turn between two points (Chukotka,
// Fiji). Its longitudes are made continuous and the ring is added twice, a turn apart, so that
// both halves are filled on the map.
void AddRing(QPainterPath& path, std::vector<QPointF> ring)
{
    if (ring.empty())
        return;
    bool crosses = false;
    for (std::size_t k = 1; k < ring.size(); ++k) {
        double lon = ring[k].x();
        while (lon - ring[k - 1].x() > 180)
            lon -= 360;
        while (lon - ring[k - 1].x() < -180)
            lon += 360;
        crosses = crosses || lon != ring[k].x();
        ring[k].setX(lon);
    }
    for (const double shift :
        crosses ? std::vector<double> { 0, 360, -360 } : std::vector<double> { 0 }) {
        path.moveTo(Project(ring.front().x() + shift, ring.front().y()));
        for (std::size_t k = 1; k < ring.size(); ++k)
            path.lineTo(Project(ring[k].x() + shift, ring[k].y()));
        path.closeSubpath();
    }
}

// Every polygon of a geometry: a list of rings, each a list of arc indexes.
std::vector<QJsonArray> Polygons(const QJsonObject& geometry)
{
    const QString type = geometry[QStringLiteral("type")].toString();
    const QJsonArray arcs = geometry[QStringLiteral("arcs")].toArray();
    std::vector<QJsonArray> polygons;
    if (type == QLatin1String("Polygon"))
        polygons.push_back(arcs);
    else if (type == QLatin1String("MultiPolygon"))
        for (const QJsonValue p : arcs)
            polygons.push_back(p.toArray());
    return polygons;
}

// The cut along the 180th meridian and the closing edge along the South Pole are seams of the
// data, not coasts: a segment along them is left out.
bool Seam(QPointF a, QPointF b)
{
    return (std::abs(a.x()) > 179.99 && std::abs(b.x()) > 179.99) || std::abs(a.x() - b.x()) > 180
        || (a.y() < -89.9 && b.y() < -89.9);
}

void DrawArc(QPainter& p, const std::vector<QPointF>& arc)
{
    QPainterPath path;
    path.moveTo(Project(arc.front().x(), arc.front().y()));
    for (std::size_t k = 1; k < arc.size(); ++k) {
        const QPointF to = Project(arc[k].x(), arc[k].y());
        if (Seam(arc[k - 1], arc[k]))
            path.moveTo(to);
        else
            path.lineTo(to);
    }
    p.drawPath(path);
}

void DrawGraticule(QPainter& p)
{
    QPen pen(kGrid, 1, Qt::DotLine);
    p.setPen(pen);
    for (int lon = -150; lon <= 150; lon += 30)
        p.drawLine(Project(lon, 90), Project(lon, -90));
    for (int lat = -60; lat <= 60; lat += 30)
        p.drawLine(Project(-180, lat), Project(180, lat));

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(kGrid.darker(150));
    const QFontMetrics metrics(font);
    for (int lon = -150; lon <= 150; lon += 30) {
        const QString text = QString::number(lon);
        const QPointF at = Project(lon, -90);
        p.drawText(QPointF(at.x() + 2, at.y() - 3), text);
    }
    for (int lat = 60; lat >= -60; lat -= 30) {
        const QString text = QString::number(lat);
        const QPointF at = Project(-180, lat);
        p.drawText(QPointF(at.x() + 2, at.y() - 2), text);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: worldmap countries-50m.json out.jpg\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QJsonObject root = QJsonDocument::fromJson(in.readAll()).object();
    const Topology t = Decode(root);
    const QJsonArray countries = root[QStringLiteral("objects")]
                                     .toObject()[QStringLiteral("countries")]
                                     .toObject()[QStringLiteral("geometries")]
                                     .toArray();

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kSea);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Land, country by country; an arc used by two countries is a border between them.
    std::vector<int> uses(t.arcs.size(), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(kLand);
    for (const QJsonValue g : countries) {
        for (const QJsonArray& polygon : Polygons(g.toObject())) {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const QJsonValue ring : polygon) {
                AddRing(path, Ring(t, ring.toArray()));
                for (const QJsonValue v : ring.toArray()) {
                    const int i = v.toInt();
                    ++uses[static_cast<std::size_t>(i < 0 ? ~i : i)];
                }
            }
            p.drawPath(path);
        }
    }
    DrawGraticule(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBorder, 0.6));
    for (std::size_t i = 0; i < t.arcs.size(); ++i)
        if (uses[i] > 1)
            DrawArc(p, t.arcs[i]);
    p.setPen(QPen(kCoast, 0.8));
    for (std::size_t i = 0; i < t.arcs.size(); ++i)
        if (uses[i] == 1)
            DrawArc(p, t.arcs[i]);
    p.end();

    image.setText(QStringLiteral("Description"),
        QStringLiteral("World map, equirectangular, 799 x 397 pixels for 360 x 180 degrees. "
                       "Data: Natural Earth 1:50m countries (public domain), packaged by "
                       "world-atlas 2.0.2 (ISC licence)."));
    QImageWriter writer(QString::fromLocal8Bit(argv[2]), "jpeg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
