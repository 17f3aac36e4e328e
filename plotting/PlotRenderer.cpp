/*
 * Draws the whole graph picture through a Renderer made afresh for each DrawPlot call. The
 * Renderer works out once from the draw state the plot rectangle, the scaled font height, the
 * curve pen width, the value-to-pixel mapper and the marker shapes. Draw paints in a fixed order:
 * white page, titles, ticks and grid, curves with their markers, the legend box on hard copies
 * only, soil layers, and the plot outline last, so that it lies over the curves and band fills.
 * Each step sets its own font, pen and brush; the steps that clip save and restore the painter and
 * then set the black curve-width pen again.
 */
#include "PlotRenderer.h"

#include "PatternTiles.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace axilo {

namespace {

QColor ToColor(TRgb c)
{
    return QColor(c.R, c.G, c.B);
}

QRect Inclusive(const TPixelRect& r)
{
    // QRect built from two corners counts Right and Bottom as inside, so its width is Right - Left
    // + 1; used for the clip rectangles of the plot area and the soil column.
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
}

Qt::BrushStyle HatchStyle(THatch h)
{
    switch (h) {
    case THatch::FallingDiagonal: return Qt::FDiagPattern;
    case THatch::Cross: return Qt::CrossPattern;
    case THatch::DiagonalCross: return Qt::DiagCrossPattern;
    case THatch::Horizontal: return Qt::HorPattern;
    case THatch::Vertical: return Qt::VerPattern;
    case THatch::None: break;
    }
    // THatch::None, and any value the switch does not name, gives no brush.
    return Qt::NoBrush;
}

class Renderer {
public:
    Renderer(QPainter& painter, const TPlotDrawState& state)
        : p_(painter), s_(state), g_(*state.Graph), plot_(state.Layout.Plot),
          fh_(ScaledFontHeight(state.FontHeight, g_.SizeFont)),
          w_(CurvePenWidth(state.PixelsX, g_.WidthLine)), map_(state.Range, plot_, g_.XOnTop),
          markers_(state.PixelsX, state.PixelsY)
    {
    }

    void Draw()
    {
        const TPixelRect& page = s_.Layout.Page;
        // The page's Right and Bottom are exclusive, so the width is Right - Left.
        p_.fillRect(QRect(page.Left, page.Top, page.Right - page.Left, page.Bottom - page.Top), Qt::white);
        p_.setPen(QPen(Qt::black, w_));
        // PixelsX and PixelsY are pixels per inch, so at 300 ppi a page 299 pixels wide gets the
        // white fill and nothing else.
        if (page.Right - page.Left < s_.PixelsX || page.Bottom - page.Top < s_.PixelsY)
            return;
        DrawTitles();
        // Titles come before this check, so a plot area with no room still gets them.
        if (!PlotAreaUsable(plot_))
            return;
        // When ComputeTicks gives nothing, no ticks are drawn but the curves still are.
        if (const auto ticks = ComputeTicks(s_.Range, plot_, fh_))
            DrawTicks(*ticks);
        DrawCurves();
        if (s_.Target != TDrawTarget::dtScreen)
            DrawLegendBox();
        if (g_.ShowLayers)
            DrawSoilLayers();
        DrawOutline();
    }

private:
    // Text with its top left corner at (x, y); reading upward from (x, y)
    // when Upward, the tops of the letters facing left.
    void Text(int x, int y, const QString& text, bool upward = false)
    {
        // Upward, the painter is turned about (x, y) so that its x axis points up the page; the
        // baseline then lies an ascent to the right of x.
        const int ascent = p_.fontMetrics().ascent();
        if (!upward) {
            p_.drawText(QPoint(x, y + ascent), text);
            return;
        }
        p_.save();
        p_.translate(x, y);
        p_.rotate(-90);
        p_.drawText(QPoint(0, ascent), text);
        p_.restore();
    }

    int TextWidth(const QString& text) const { return p_.fontMetrics().horizontalAdvance(text); }
    int TextHeight() const { return p_.fontMetrics().height(); }

    void DrawTitles()
    {
        const TPixelRect& page = s_.Layout.Page;
        p_.setFont(PlotFont(s_.FontHeight, g_.SizeFont, true));
        p_.setPen(Qt::black);
        const bool titled = !g_.Title.empty();
        const int th = TextHeight();

        const QString x = QString::fromStdString(AxisTitle(g_.XCaption, g_.XUnits, g_.GetUnits()));
        // Centred between the page's left and right edges; with Left 0, Right 800 and a text 200
        // wide, xl = 300.
        const int xl = (std::abs(page.Left + page.Right) - TextWidth(x)) / 2;
        if (g_.XOnTop)
            Text(xl, page.Top + (titled && g_.TitleOnTop ? fh_ / 8 + fh_ : 0), x);
        else
            Text(xl, page.Bottom - th - (titled && !g_.TitleOnTop ? fh_ / 8 + fh_ : 0), x);

        if (titled) {
            const QString t = QString::fromStdString(g_.Title);
            Text((page.Left + page.Right - TextWidth(t)) / 2, g_.TitleOnTop ? page.Top : page.Bottom - th, t);
        }

        const QString y = QString::fromStdString(AxisTitle(g_.YCaption, g_.YUnits, g_.GetUnits()));
        // Upward text starts at its bottom, so starting half its width below the page's centre
        // puts its middle at the centre.
        Text(page.Left, (page.Top + page.Bottom + TextWidth(y)) / 2, y, true);
    }

    // Labels of the major ticks (tick index, pixel) that keep a blank's
    // width from their labelled neighbours; Place draws one at its tick's
    // pixel. Labels reading upward run against the rows.
    template <class PlaceLabel>
    void DrawTickLabels(const std::vector<std::pair<int, int>>& majors, long double minor, bool upward,
                        PlaceLabel place)
    {
        std::vector<QString> texts;
        std::vector<TTickLabel> labels;
        for (const auto& [k, pixel] : majors) {
            texts.push_back(QString::fromStdString(FormatTickLabel(k * minor)));
            // Majors are every fifth tick, so k / 5 numbers them one after another; upward labels
            // pass the pixel negated.
            labels.push_back({k / 5, upward ? -pixel : pixel, TextWidth(texts.back())});
        }
        // LabelledTicks returns indices into labels, which line up with majors and texts because
        // all three were filled in step.
        for (const std::size_t i : LabelledTicks(labels, TextWidth(QStringLiteral(" "))))
            place(majors[i].second, texts[i]);
    }

    void DrawTicks(const TTicks& ticks)
    {
        p_.setFont(PlotFont(s_.FontHeight, g_.SizeFont, false));
        const QPen solid(Qt::black, 1);
        const QPen dotted(Qt::black, 1, Qt::DotLine);
        const int px = s_.PixelsX;
        const int py = s_.PixelsY;
        const TPlotRange& r = s_.Range;
        // Major ticks inside the plot area: (index, pixel).
        std::vector<std::pair<int, int>> majors;

        // An axis with no more than one tick index gets no ticks or labels.
        if (ticks.X.Last > ticks.X.First) {
            const TAxisTicks v = VisibleTicks(ticks.X, r.XMin, r.XMax);
            for (int k = v.First; k <= v.Last; ++k) {
                const int c = map_(k * v.Minor, r.YMin).X;
                // A tick that maps outside the plot area is skipped.
                if (c < plot_.Left || c > plot_.Right)
                    continue;
                // Every fifth tick is major: it gets a dotted grid line across the plot and a
                // label. Every tick gets a solid mark a sixteenth of an inch long, inward from the
                // caption's edge.
                if (k % 5 == 0) {
                    p_.setPen(dotted);
                    p_.drawLine(c, plot_.Top, c, plot_.Bottom);
                    majors.emplace_back(k, c);
                }
                p_.setPen(solid);
                if (g_.XOnTop)
                    p_.drawLine(c, plot_.Top, c, plot_.Top + py / 16);
                else
                    p_.drawLine(c, plot_.Bottom, c, plot_.Bottom - py / 16);
            }
            // Labels go a text height plus a thirty-second of an inch above the top when the X
            // axis is on top, otherwise a sixteenth of an inch below the bottom, clear of the tick
            // marks.
            const int top = g_.XOnTop ? plot_.Top - TextHeight() - py / 32 : plot_.Bottom + py / 16;
            DrawTickLabels(majors, v.Minor, false,
                           [&](int c, const QString& label) { Text(c - TextWidth(label) / 2, top, label); });
        }
        if (ticks.Y.Last > ticks.Y.First) {
            const TAxisTicks v = VisibleTicks(ticks.Y, r.YMin, r.YMax);
            majors.clear();
            for (int k = v.First; k <= v.Last; ++k) {
                // Y ticks are marked on the left edge only.
                const int row = map_(r.XMin, k * v.Minor).Y;
                if (row < plot_.Top || row > plot_.Bottom)
                    continue;
                if (k % 5 == 0) {
                    p_.setPen(dotted);
                    p_.drawLine(plot_.Left, row, plot_.Right, row);
                    majors.emplace_back(k, row);
                }
                p_.setPen(solid);
                p_.drawLine(plot_.Left, row, plot_.Left + px / 16, row);
            }
            // An upward label is one text height across, so it starts that far plus a
            // thirty-second of an inch left of the plot.
            const int left = plot_.Left - TextHeight() - px / 32;
            DrawTickLabels(majors, v.Minor, true, [&](int row, const QString& label) {
                // Starting half the label's width below the row puts its middle on the tick.
                Text(left, row + TextWidth(label) / 2, label, true);
            });
        }
        // Sets the curve-width black pen again for the steps after this one.
        p_.setPen(QPen(Qt::black, w_));
    }

    QPoint Map(const TFloatPoint& v) const
    {
        const TPixelPoint q = map_(v.X, v.Y);
        return {q.X, q.Y};
    }

    // The outline of a marker whose corners lie at Offsets from its centre;
    // one polygon serves every marker of the drawing.
    void Marker(QPoint centre, const std::vector<TPixelPoint>& offsets)
    {
        // Resizing the one polygon reuses its storage instead of building a polygon for every
        // marker.
        outline_.resize(static_cast<qsizetype>(offsets.size()));
        QPoint* corner = outline_.data();
        for (const TPixelPoint& o : offsets)
            *corner++ = QPoint(centre.x() + o.X, centre.y() + o.Y);
        p_.drawPolyline(outline_);
    }

    // The pixels of the points inside the ranges, each worked out once for
    // the curve and its markers; points outside are left out.
    void MapInside(const TLine& line)
    {
        const int n = line.GetPointCount();
        // assign clears every flag, so the points of the curve drawn before cannot count; a pixel
        // is meaningful only where its flag is 1.
        inside_.assign(static_cast<std::size_t>(n), 0);
        pixels_.resize(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j)
            if (const TFloatPoint& v = line.GetPoint(j); InsideRange(s_.Range, v)) {
                inside_[static_cast<std::size_t>(j)] = 1;
                pixels_[static_cast<std::size_t>(j)] = Map(v);
            }
    }

    void DrawCurve(const TLine& line)
    {
        // Each segment is cut to the ranges in values before it becomes
        // pixels; runs of joined segments are drawn as one polyline. A
        // segment with both ends inside is not cut, so its ends keep the
        // pixels worked out for them.
        QPolygon run;
        const auto flush = [&] {
            if (run.size() > 1)
                p_.drawPolyline(run);
            run.clear();
        };
        for (int j = 0; j + 1 < line.GetPointCount(); ++j) {
            const auto k = static_cast<std::size_t>(j);
            // The segment starts outside, so it enters the ranges here and must begin a new run
            // even if its first pixel equals the run's last.
            const bool cutStart = !inside_[k];
            QPoint pa;
            QPoint pb;
            // Both ends inside: the pixels from MapInside are used and nothing is cut.
            if (!cutStart && inside_[k + 1]) {
                pa = pixels_[k];
                pb = pixels_[k + 1];
            } else {
                TFloatPoint a = line.GetPoint(j);
                TFloatPoint b = line.GetPoint(j + 1);
                // False when the segment lies wholly outside the ranges; the current run ends
                // there.
                if (!ClipSegment(s_.Range, a, b)) {
                    flush();
                    continue;
                }
                pa = Map(a);
                pb = Map(b);
            }
            // A segment joins the run only when it starts on the run's last pixel; otherwise the
            // run is drawn and a new one begins at pa.
            if (run.isEmpty() || cutStart || run.last() != pa) {
                flush();
                run << pa;
            }
            run << pb;
        }
        flush();
    }

    void DrawCurves()
    {
        // Nothing is drawn when there are no lines or the first line has fewer than two points.
        if (g_.GetLineCount() == 0 || g_.GetLine(0).GetPointCount() < 2)
            return;
        p_.save();
        // Clipping to the plot area keeps wide pens and markers from spilling past the outline.
        p_.setClipRect(Inclusive(plot_));
        const std::vector<int> positions = ColourPositions(g_);
        for (int i = 0; i < g_.GetLineCount(); ++i) {
            const TLine& line = g_.GetLine(i);
            // A negative position means the curve has no colour place; it is skipped, as is a
            // hidden curve.
            if (positions[static_cast<std::size_t>(i)] < 0 || !line.Shown)
                continue;
            const QColor colour = ToColor(CurveColor(positions[static_cast<std::size_t>(i)]));
            p_.setPen(QPen(colour, w_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p_.setBrush(Qt::NoBrush);
            MapInside(line);
            DrawCurve(line);
            if (g_.Markers <= 0)
                continue;
            // The first point and every multiple of the interval (HasMarker).
            // A marker on the same pixel as the one before it would draw
            // the same pixels again in the same opaque pen: dense curves
            // have many.
            const std::vector<TPixelPoint>& shape = markers_.Offsets(i);
            std::optional<QPoint> last;
            // With Markers = 3, markers go on points 0, 3, 6 and so on, each only if MapInside
            // found it inside.
            for (int j = 0; j < line.GetPointCount(); j += g_.Markers)
                if (inside_[static_cast<std::size_t>(j)]) {
                    const QPoint centre = pixels_[static_cast<std::size_t>(j)];
                    // last starts empty, so the first marker that is drawn is never skipped.
                    if (centre != last)
                        Marker(centre, shape);
                    last = centre;
                }
        }
        p_.restore();
        p_.setPen(QPen(Qt::black, w_));
        p_.setBrush(Qt::white);
    }

    // A rectangle drawn as the hard-copy surfaces draw one: outline on
    // columns Left..Right - 1 and rows Top..Bottom - 1, filled inside.
    void Box(int left, int top, int right, int bottom)
    {
        // A box less than one pixel wide or high is not drawn.
        if (right - left < 1 || bottom - top < 1)
            return;
        // With left 10 and right 20 the width is 9, so a one-pixel outline covers columns 10 to
        // 19.
        p_.drawRect(QRect(left, top, right - 1 - left, bottom - 1 - top));
    }

    void DrawLegendBox()
    {
        p_.setFont(PlotFont(s_.FontHeight, g_.SizeFont, false));
        struct Shown {
            int position;
            int curve;
            QString text;
        };
        std::vector<Shown> shown;
        // Only entries whose curve exists and is shown get a line; the entry's index picks the
        // text's colour and the curve picks the marker shape.
        for (std::size_t e = 0; e < s_.Legend.size(); ++e) {
            const int curve = s_.Legend[e].Curve;
            if (curve >= 0 && curve < g_.GetLineCount() && g_.GetLine(curve).Shown)
                shown.push_back({static_cast<int>(e), curve, QString::fromStdString(s_.Legend[e].Text)});
        }
        int wmax = 0;
        for (const Shown& s : shown)
            wmax = std::max(wmax, TextWidth(s.text));
        const int ht = TextHeight();
        const int px = s_.PixelsX;
        const int py = s_.PixelsY;
        // Sized for the widest text and the number of shown entries.
        const TPixelRect box = LegendBoxRect(plot_, px, py, wmax, ht, static_cast<int>(shown.size()));
        const QPen black(Qt::black, w_);
        p_.setPen(black);
        p_.setBrush(Qt::white);
        Box(box.Left, box.Top, box.Right, box.Bottom);
        p_.setBrush(Qt::NoBrush);
        const int x0 = box.Left + px / 16;
        // Entries start a thirty-second of an inch below the box's top, each next one a text
        // height plus a thirty-second lower; the marker sits a sixteenth of an inch in from the
        // left, the text a sixteenth further.
        int y = box.Top + py / 32;
        for (const Shown& s : shown) {
            p_.setPen(black);
            // The marker is outlined in black, centred on the middle of its text line.
            Marker({x0, y + ht / 2}, markers_.Offsets(s.curve));
            p_.setPen(ToColor(CurveColor(s.position)));
            Text(x0 + px / 16, y, s.text);
            y += py / 32 + ht;
        }
        p_.setPen(black);
    }

    void DrawSoilLayers()
    {
        const TPixelRect& column = s_.Layout.Layer;
        const std::vector<TBandBox> bands = SoilBands(g_, s_.Range, plot_, column);
        if (bands.empty())
            return;
        p_.save();
        // Clipping keeps band fills and labels inside the soil column.
        p_.setClipRect(Inclusive(column));
        // A label too wide for the column goes on two lines or in a smaller
        // font, and one too tall for a thin band on one line or in a smaller
        // font (FitBandLabel), so that it reads whole between the outlines.
        const int room = BandLabelRoom(column, w_);
        // Measured on the painter's own device, so sizes match the surface's resolution; scale 10
        // leaves Height as it is.
        const TTextWidth width = [this](const std::string& Text, int Height) {
            return QFontMetrics(PlotFont(Height, 10, false), p_.device()).horizontalAdvance(QString::fromStdString(Text));
        };
        const TLineHeight lineHeight = [this](int Height) {
            return QFontMetrics(PlotFont(Height, 10, false), p_.device()).height();
        };
        for (const TBandBox& band : bands) {
            p_.setPen(QPen(Qt::black, w_));
            // The printer flag chooses the larger pattern tiles.
            const TBandFill fill = BandFill(band.Code, s_.Target == TDrawTarget::dtPrinter);
            if (fill.Tile)
                p_.setBrush(QBrush(PatternTile(fill.Tile)));
            else if (fill.Hatch != THatch::None)
                p_.setBrush(QBrush(Qt::black, HatchStyle(fill.Hatch)));
            else
                p_.setBrush(Qt::NoBrush);
            // Box takes one more off the right, so the outline runs to column Right - 2, as the
            // label centring below expects.
            Box(column.Left, band.Top, column.Right - 1, band.Bottom);

            const TBandLabel label =
                FitBandLabel(band.Name, room, BandLabelDepth(band, w_), s_.FontHeight, width, lineHeight);
            if (label.Lines.empty())
                continue;
            p_.setFont(PlotFont(label.FontHeight, 10, false));
            p_.setPen(Qt::black);
            const int th = TextHeight();
            // The block of lines is centred between the band's top and its Y; with Top 100, Y 160,
            // th 20 and two lines, the first line's top is 110.
            int top = band.Top + (band.Y - band.Top - th * static_cast<int>(label.Lines.size())) / 2;
            for (const std::string& line : label.Lines) {
                const QString text = QString::fromStdString(line);
                const int tw = TextWidth(text);
                // Centred between the outlines, drawn on columns Left and Right - 2.
                const int left = (column.Left + column.Right - 1 - tw) / 2;
                // A white ground under each line keeps the band's fill from showing through the
                // text.
                p_.fillRect(QRect(left, top, tw, th), Qt::white);
                Text(left, top, text);
                top += th;
            }
        }
        p_.restore();
        p_.setPen(QPen(Qt::black, w_));
        p_.setBrush(Qt::white);
    }

    void DrawOutline()
    {
        // A one-pixel pen and no brush, whatever the steps before left set.
        p_.setPen(QPen(Qt::black, 1));
        p_.setBrush(Qt::NoBrush);
        p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Four lines joining the corners of the plot area, whose edges count as inside.
        p_.drawLine(plot_.Left, plot_.Top, plot_.Right, plot_.Top);
        p_.drawLine(plot_.Right, plot_.Top, plot_.Right, plot_.Bottom);
        p_.drawLine(plot_.Right, plot_.Bottom, plot_.Left, plot_.Bottom);
        p_.drawLine(plot_.Left, plot_.Bottom, plot_.Left, plot_.Top);
    }

    QPainter& p_;
    const TPlotDrawState& s_;
    const TGraphPlot& g_;
    const TPixelRect plot_;
    const int fh_;
    const int w_;
    const TPixelMapper map_;
    TMarkerShapes markers_;
    QPolygon outline_;
    // Per point of the curve being drawn: inside the ranges, and its pixel.
    std::vector<char> inside_;
    std::vector<QPoint> pixels_;
};

}  // namespace

QFont PlotFont(int BaseHeight, int Scale, bool Bold)
{
    // The serif style hint lets the font system pick a serif face when this family is absent.
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    // At least one pixel, because setPixelSize takes only a positive size.
    font.setPixelSize(std::max(1, ScaledFontHeight(BaseHeight, Scale)));
    font.setWeight(Bold ? QFont::Bold : QFont::Normal);
    return font;
}

void DrawPlot(QPainter& Painter, const TPlotDrawState& State)
{
    // A state with no graph draws nothing.
    if (!State.Graph)
        return;
    // Saving and restoring leaves the caller's painter as it was; with antialiasing off and a
    // transparent background mode, dotted pens, hatch brushes and text fill no background of their
    // own.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBackgroundMode(Qt::TransparentMode);
    Renderer(Painter, State).Draw();
    Painter.restore();
}

}  // namespace axilo
