/*
 * Draws the toolbar pictures from shapes instead of loading images, so they can be made at
 * whatever size is asked for. kPictures gives each command a drawing function, put together from a
 * base such as the archive or the sheet and often a badge with a sign. ToolIcon wraps the entry in
 * a PictureEngine, which scales the painter to the 24 unit square before calling that function.
 * Later shapes cover earlier ones, so the order of the calls matters.
 */
#include "app/frame/icons.h"

#include <QIconEngine>
#include <algorithm>

#include "app/framework/qt.h"

namespace orbaxw {
namespace {

// Pictures are laid out on a square of this many units, in colours that stand out from light and
// dark toolbars alike.
constexpr qreal kUnits = 24;
// The share of its opacity that a disabled picture keeps.
constexpr qreal kDisabledOpacity = 0.35;
constexpr QColor kBlue(0x2f, 0x6f, 0xc0);
constexpr QColor kLightBlue(0x5b, 0x9b, 0xe6);
constexpr QColor kGold(0xf5, 0xc0, 0x4a);
constexpr QColor kDarkGold(0xd4, 0x96, 0x1e);
constexpr QColor kGreen(0x2e, 0x9e, 0x4f);
constexpr QColor kOrange(0xe8, 0x7a, 0x1e);
constexpr QColor kRed(0xd6, 0x3b, 0x3b);
constexpr QColor kGrey(0x7d, 0x87, 0x94);
constexpr QColor kPale(0xc9, 0xd0, 0xd9);
constexpr QColor kWhite(0xff, 0xff, 0xff);

void Block(QPainter& p, const QColor& colour, const QRectF& area, qreal radius = 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(area, radius, radius);
}

void Stroke(QPainter& p, std::initializer_list<QPointF> points) {
    // The width is in units too and grows with the picture: at 48 pixels, 1.8 units are 3.6
    // pixels.
    p.setPen(QPen(kWhite, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

void Archive(QPainter& p) {
    Block(p, kBlue, {2, 7, 17, 13}, 1.5);
    // Areas are x, y, width and height. The lid ends at 3 + 5 = 8 and the box begins at 7, so the
    // lid is drawn second to cover the overlap. The band runs over both, from 3 to 20.
    Block(p, kLightBlue, {1, 3, 19, 5});
    Block(p, kGold, {9, 3, 3, 17}, 0);
}

void Sheet(QPainter& p, const QColor& rows) {
    Block(p, kGrey, {3, 2, 17, 20}, 2);
    // One unit smaller on each side than the grey block, which leaves a grey rim. The rows are 4
    // high and start 5 apart, so one unit of white stays between them.
    Block(p, kWhite, {4, 3, 15, 18});
    for (const qreal top : {5, 10, 15})
        Block(p, rows, {6, top, 11, 4}, 0.5);
}

// A disc in the lower right corner, for a sign in white.
void Badge(QPainter& p, const QColor& colour) {
    // A radius of half the side turns the square into a disc. Its centre is at 11 + 6.5 = 17.5
    // both ways, the point the signs are laid out around.
    Block(p, colour, {11, 11, 13, 13}, 6.5);
}

void ArchiveWithSign(QPainter& p, const QColor& colour,
                     std::initializer_list<std::initializer_list<QPointF>> sign) {
    Archive(p);
    Badge(p, colour);
    for (const auto& points : sign)
        Stroke(p, points);
}

void SheetWithSign(QPainter& p, std::initializer_list<std::initializer_list<QPointF>> sign) {
    Sheet(p, kPale);
    // Paints over the first of the rows that Sheet drew, at the same place, so one row looks
    // selected.
    Block(p, kBlue, {6, 5, 11, 4}, 0.5);
    Badge(p, kBlue);
    for (const auto& points : sign)
        Stroke(p, points);
}

void Folder(QPainter& p) {
    Block(p, kDarkGold, {2, 3, 9, 6}, 1.5);
    Block(p, kDarkGold, {2, 6, 18, 14}, 1.5);
    // Block has left the painter without a pen, so the slanted front needs only a new brush and
    // gets no outline.
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF({{6, 10}, {23.5, 10}, {20, 20}, {2.5, 20}}));
}

void Chart(QPainter& p) {
    // The bars differ in height but share a base line: 12 + 9, 3 + 18 and 8 + 13 all give 21.
    Block(p, kGold, {3, 12, 5, 9});
    Block(p, kBlue, {10, 3, 5, 18});
    Block(p, kGreen, {17, 8, 5, 13});
}

struct Picture {
    CommandId command;
    void (*draw)(QPainter&);
};

// clang-format off
constexpr Picture kPictures[] = {
    {CommandId::New, [](QPainter& p) {
        // A star of three strokes that cross at 17.5, 17.5.
        ArchiveWithSign(p, kDarkGold, {{{17.5, 13.8}, {17.5, 21.2}}, {{14.3, 15.6}, {20.7, 19.4}},
                                       {{14.3, 19.4}, {20.7, 15.6}}}); }},
    {CommandId::Open, Folder},
    {CommandId::AddFiles, [](QPainter& p) {
        ArchiveWithSign(p, kGreen, {{{17.5, 14}, {17.5, 21}}, {{14, 17.5}, {21, 17.5}}}); }},
    {CommandId::ExtractFiles, [](QPainter& p) {
        // An arrow pointing up: the shaft, then the head as one bent line.
        ArchiveWithSign(p, kOrange, {{{17.5, 21}, {17.5, 14}},
                                     {{14.5, 17}, {17.5, 14}, {20.5, 17}}}); }},
    {CommandId::DeleteFiles, [](QPainter& p) {
        ArchiveWithSign(p, kRed, {{{15, 15}, {20, 20}}, {{20, 15}, {15, 20}}}); }},
    {CommandId::TestFiles, [](QPainter& p) {
        ArchiveWithSign(p, kGreen, {{{14.2, 17.8}, {16.6, 20.2}, {20.8, 15.2}}}); }},
    {CommandId::SelectAll, [](QPainter& p) { Sheet(p, kBlue); }},
    {CommandId::ClearAll, [](QPainter& p) { Sheet(p, kPale); }},
    {CommandId::SelectByName, [](QPainter& p) {
        // A letter A, with its crossbar as the second line.
        SheetWithSign(p, {{{14.7, 20.7}, {17.5, 13.8}, {20.3, 20.7}}, {{16, 19}, {19, 19}}}); }},
    {CommandId::SelectBySize, [](QPainter& p) {
        // Three upright strokes, 1, 3 and 5 units high.
        SheetWithSign(p, {{{14.5, 20}, {14.5, 19}}, {{17.5, 20}, {17.5, 17}},
                          {{20.5, 20}, {20.5, 15}}}); }},
    {CommandId::SelectByDate, [](QPainter& p) {
        // The hands of a clock, as one line bent at the disc's centre.
        SheetWithSign(p, {{{17.5, 13.8}, {17.5, 17.5}, {20.3, 19.2}}}); }},
    {CommandId::Statistics, Chart},
};
// clang-format on

class PictureEngine : public QIconEngine {
public:
    // Only a reference is kept, and clones share it, so the picture must outlive every icon; the
    // entries of kPictures last as long as the program.
    explicit PictureEngine(const Picture& picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new PictureEngine(picture_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode,
               QIcon::State state) override {
        // The size is multiplied by the pixel ratio to stay sharp: an area of 24 on a screen of
        // ratio 2 gets a pixmap of 48. Going through a pixmap also keeps the fading below away
        // from the background.
        painter->drawPixmap(
            area, pixmap(area.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        QPixmap result(size);
        // A new pixmap has undefined contents, so it is cleared before drawing.
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / kUnits, size.height() / kUnits);
        picture_.draw(painter);
        if (mode == QIcon::Disabled) {
            // This mode keeps what is already drawn and multiplies its alpha by that of the fill,
            // whose colour plays no part. Opaque pixels end at 0.35 and transparent ones stay
            // transparent.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(QRectF(0, 0, kUnits, kUnits),
                             QColor::fromRgbF(0, 0, 0, kDisabledOpacity));
        }
        return result;
    }

private:
    const Picture& picture_;
};

}  // namespace

QIcon ToolIcon(CommandId command) {
    // The result of find is used without a check, so the command must be listed in kPictures.
    // QIcon takes ownership of the engine.
    return QIcon(new PictureEngine(*std::ranges::find(kPictures, command, &Picture::command)));
}

}  // namespace orbaxw
