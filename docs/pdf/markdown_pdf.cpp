// Builds a manual: reads a Markdown file with Qt's own Markdown reader and
// prints it to a PDF on A4.
//   axilo-markdown-pdf INPUT.md OUTPUT.pdf TITLE
//
// The manual opens with its title (the level-1 heading) and the line under it
// (the version) on a title page, then a contents page of the level-2 and
// level-3 headings with their page numbers. Pictures are read relative to the
// Markdown file's folder, scaled down to the width of the text and captioned
// "Figure n." with their alt text: ![caption](images/name.png). A paragraph
// "Table: caption" above a table becomes "Table n. caption". A heading or a
// caption never stays alone at the foot of a page, a picture stays with its
// caption, and the header row of a table is repeated on every page it runs
// over. A picture that cannot be read stops the build.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "pagination.h"

namespace {

using manual::Block;

// The document is laid out in its own pixels, 96 to the inch, on A4 with
// 2 cm margins; the page number sits in the lower margin.
constexpr double kPxPerMm = 96.0 / 25.4;
constexpr double kPageWidth = 210.0 * kPxPerMm;
constexpr double kPageHeight = 297.0 * kPxPerMm;
constexpr double kMargin = 20.0 * kPxPerMm;
constexpr double kBodyHeight = kPageHeight - 2 * kMargin;
// Width of the text on the page, less the frame's own border and padding.
constexpr double kTextWidthPx = kPageWidth - 2 * kMargin - 8.0;

// What each block is, kept on the block so that the layout passes can tell;
// the headings of the contents and their lines there carry the entry's number.
constexpr int kKindProperty = QTextFormat::UserProperty + 1;
constexpr int kHeadingEntry = QTextFormat::UserProperty + 2;
constexpr int kContentsEntry = QTextFormat::UserProperty + 3;

// Selects the text of the cursor's block, without the break before it, so
// that formats set on the selection reach no other block.
void selectText(QTextCursor& cursor)
{
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
}

void markBlock(QTextCursor& cursor, Block kind)
{
    QTextBlockFormat f = cursor.blockFormat();
    f.setProperty(kKindProperty, static_cast<int>(kind));
    cursor.setBlockFormat(f);
}

Block kindOf(const QTextBlock& block)
{
    // Asked at the block's end: at its start, a block right under a table
    // still counts as the table's.
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    if (end.currentTable()) return Block::TableCell;
    const QTextBlockFormat f = block.blockFormat();
    if (f.hasProperty(kKindProperty)) return static_cast<Block>(f.intProperty(kKindProperty));
    if (f.headingLevel() > 0) return Block::Heading;
    return Block::Text;
}

// The first picture of a block, or an invalid fragment.
QTextFragment pictureOf(const QTextBlock& block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().isValid() && it.fragment().charFormat().isImageFormat()) return it.fragment();
    return {};
}

// Loads every picture of the document and sets its printed size; false (with
// a message) when one cannot be read.
bool placeImages(QTextDocument& doc, const QDir& base)
{
    bool ok = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString name = image.name();
            const QImage picture(base.filePath(name));
            if (picture.isNull()) {
                std::fprintf(stderr, "markdown-pdf: the picture %s cannot be read\n",
                             qPrintable(base.filePath(name)));
                ok = false;
                continue;
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            const double width = std::min<double>(picture.width(), kTextWidthPx);
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    return ok;
}

// "Figure n. alt text" under every picture, "Table n. caption" for every
// paragraph "Table: caption".
void addCaptions(QTextDocument& doc)
{
    int figures = 0, tables = 0;
    const QString tablePrefix = QStringLiteral("Table: ");
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (kindOf(block) == Block::TableCell) continue;
        QTextCursor cursor(block);
        if (const QTextFragment picture = pictureOf(block); picture.isValid()) {
            markBlock(cursor, Block::Picture);
            QString text = picture.charFormat().property(QTextFormat::ImageAltText).toString();
            if (text.isEmpty()) text = picture.charFormat().property(QTextFormat::ImageTitle).toString();
            cursor.movePosition(QTextCursor::EndOfBlock);
            QTextBlockFormat f;
            f.setAlignment(Qt::AlignHCenter);
            f.setBottomMargin(8);
            QTextCharFormat c;
            c.setFontItalic(true);
            cursor.insertBlock(f, c);
            cursor.insertText(QStringLiteral("Figure %1. %2").arg(++figures).arg(text));
            markBlock(cursor, Block::PictureCaption);
            block = cursor.block();
        } else if (block.text().startsWith(tablePrefix)) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + tablePrefix.size(), QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("Table %1. ").arg(++tables));
            selectText(cursor);
            QTextCharFormat c;
            c.setFontItalic(true);
            cursor.mergeCharFormat(c);
            markBlock(cursor, Block::TableCaption);
        }
    }
}

// Tables: the header row again on every page, a little air in the cells.
void formatTables(QTextDocument& doc)
{
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat f = table->format();
        f.setHeaderRowCount(1);
        f.setCellPadding(2);
        f.setBottomMargin(8);
        table->setFormat(f);
    }
}

// The title page and the contents, with its page numbers still blank.
void frontMatter(QTextDocument& doc, const QString& title)
{
    std::vector<std::pair<int, QString>> headings;  // level, text
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if ((level != 2 && level != 3) || kindOf(b) != Block::Heading) continue;
        QTextCursor c(b);
        QTextBlockFormat f = c.blockFormat();
        f.setProperty(kHeadingEntry, static_cast<int>(headings.size()));
        c.setBlockFormat(f);
        headings.emplace_back(level, b.text());
    }

    // The title: the level-1 heading that opens the manual, or the given one.
    QTextCursor cursor(doc.begin());
    if (doc.begin().blockFormat().headingLevel() != 1) {
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::PreviousBlock);
        cursor.insertText(title);
    }
    QTextBlockFormat titleFormat;
    titleFormat.setAlignment(Qt::AlignHCenter);
    titleFormat.setBottomMargin(24);
    titleFormat.setProperty(kKindProperty, static_cast<int>(Block::Text));
    cursor.setBlockFormat(titleFormat);
    selectText(cursor);
    QTextCharFormat big;
    big.setFontPointSize(24);
    big.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(big);
    // The top margin of a frame's first block is dropped: an empty block of
    // fixed height sets the title a third down the page.
    QTextCursor top(doc.begin());
    QTextBlockFormat space;
    space.setLineHeight(kBodyHeight * 0.3, QTextBlockFormat::FixedHeight);
    space.setProperty(kKindProperty, static_cast<int>(Block::Text));
    top.insertBlock();
    top.movePosition(QTextCursor::PreviousBlock);
    top.setBlockFormat(space);

    // The line under it, when it comes before the first section.
    const QTextBlock titleBlock = doc.begin().next();
    QTextCursor at(titleBlock);
    const QTextBlock under = titleBlock.next();
    if (under.isValid() && kindOf(under) == Block::Text) {
        at = QTextCursor(under);
        QTextBlockFormat f = at.blockFormat();
        f.setAlignment(Qt::AlignHCenter);
        at.setBlockFormat(f);
        selectText(at);
        QTextCharFormat large;
        large.setFontPointSize(13);
        at.mergeCharFormat(large);
    }

    // The contents, on a page of its own after the title page.
    at.clearSelection();
    at.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat head;
    head.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    head.setBottomMargin(12);
    head.setProperty(kKindProperty, static_cast<int>(Block::Text));
    QTextCharFormat headText;
    headText.setFontPointSize(16);
    headText.setFontWeight(QFont::Bold);
    at.insertBlock(head, headText);
    at.insertText(QStringLiteral("Contents"), headText);

    const double right = kTextWidthPx - 4;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const bool section = headings[i].first == 2;
        QTextBlockFormat line;
        const double indent = section ? 0 : 18;
        // Tabs count from the indented edge.
        line.setTabPositions({QTextOption::Tab(right - indent, QTextOption::RightTab)});
        line.setLeftMargin(indent);
        line.setTopMargin(section ? 5 : 1);
        line.setProperty(kKindProperty, static_cast<int>(Block::Text));
        line.setProperty(kContentsEntry, static_cast<int>(i));
        QTextCharFormat text;
        text.setFontWeight(section ? QFont::Bold : QFont::Normal);
        at.insertBlock(line, text);
        at.insertText(headings[i].second + QLatin1Char('\t'), text);
    }

    // The body starts on a page of its own.
    QTextCursor body(at.block().next());
    QTextBlockFormat f = body.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    body.setBlockFormat(f);
}

// The document's own height of a block's top, and of the bottom of its first
// line or of all of it.
double topOf(QAbstractTextDocumentLayout* layout, const QTextBlock& b)
{
    return layout->blockBoundingRect(b).top();
}
double bottomOf(QAbstractTextDocumentLayout* layout, const QTextBlock& b, bool whole)
{
    const QRectF r = layout->blockBoundingRect(b);
    if (whole || b.layout()->lineCount() == 0) return r.bottom();
    const QTextLine line = b.layout()->lineAt(0);
    return r.top() + line.y() + line.height();
}

// The lines of a block as laid out (only its first when not whole); a
// block without lines counts as one.
void linesOf(QAbstractTextDocumentLayout* layout, const QTextBlock& b, bool whole,
             std::vector<manual::Stretch>& lines)
{
    const QRectF r = layout->blockBoundingRect(b);
    const int count = b.layout()->lineCount();
    if (count == 0) {
        lines.push_back({r.top(), r.bottom()});
        return;
    }
    for (int i = 0; i < (whole ? count : 1); ++i) {
        const QTextLine line = b.layout()->lineAt(i);
        lines.push_back({r.top() + line.y(), r.top() + line.y() + line.height()});
    }
}

// Sets a page break before a block; false when it already had one.
bool breakBefore(const QTextBlock& block)
{
    QTextCursor c(block);
    QTextBlockFormat f = c.blockFormat();
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(f);
    return true;
}

// The groups of blocks that one page must hold, as stretches, with the first
// block of each.
struct Groups {
    std::vector<manual::Stretch> stretches;
    std::vector<QTextBlock> firsts;
};

Groups blockGroups(QTextDocument& doc)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    std::vector<QTextBlock> blocks;
    std::vector<Block> kinds;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        blocks.push_back(b);
        kinds.push_back(kindOf(b));
    }
    Groups groups;
    for (const manual::Group& g : manual::keepTogether(kinds)) {
        // A group that a page end already cuts is judged by the height its
        // lines need, not by its extent, which holds the blank around that
        // end: else a heading left at the foot of a page above a tall picture
        // would look too tall to be helped.
        std::vector<manual::Stretch> lines;
        for (int i = g.first; i <= g.last; ++i)
            linesOf(layout, blocks[static_cast<std::size_t>(i)], i < g.last || g.wholeLast, lines);
        groups.stretches.push_back({topOf(layout, blocks[g.first]), bottomOf(layout, blocks[g.last], g.wholeLast),
                                    manual::heightOnOnePage(lines, kPageHeight)});
        groups.firsts.push_back(blocks[g.first]);
    }
    return groups;
}

// A page break before the first group of blocks that a page end cuts; false
// when there is none, or when a break cannot help it.
bool breakBeforeFirstCutGroup(QTextDocument& doc)
{
    const Groups groups = blockGroups(doc);
    const int cut = manual::firstCutStretch(groups.stretches, kPageHeight, kBodyHeight);
    return cut >= 0 && breakBefore(groups.firsts[static_cast<std::size_t>(cut)]);
}

// The rows of every table, as stretches, with their table and row number.
struct Rows {
    std::vector<manual::Stretch> stretches;
    std::vector<std::pair<QTextTable*, int>> rows;
};

Rows tableRows(QTextDocument& doc)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    Rows rows;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int r = 0; r < table->rows(); ++r) {
            manual::Stretch row{1e300, -1e300};
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (!cell.isValid()) continue;
                row.top = std::min(row.top, topOf(layout, cell.firstCursorPosition().block()));
                row.bottom = std::max(row.bottom, bottomOf(layout, cell.lastCursorPosition().block(), true));
            }
            if (row.bottom < row.top) continue;
            rows.stretches.push_back(row);
            rows.rows.emplace_back(table, r);
        }
    }
    return rows;
}

// A page break before a table, or before the headings and caption that lead
// to it; false when there was one already.
bool breakBeforeTable(QTextTable* table)
{
    QTextCursor c = table->firstCursorPosition();
    QTextBlock lead;
    if (c.movePosition(QTextCursor::PreviousBlock)) {
        for (QTextBlock b = c.block(); b.isValid(); b = b.previous()) {
            const Block kind = kindOf(b);
            if (kind != Block::Heading && kind != Block::TableCaption) break;
            lead = b;
        }
    }
    if (lead.isValid()) return breakBefore(lead);
    QTextTableFormat f = table->format();
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table->setFormat(f);
    return true;
}

// Qt's layout cuts a table row between the lines of its cells, and takes it
// to the next page whole only when its top lies below the foot of the page.
// The first row cut is moved so: the row above it grows down to the foot. The
// header row and the first row under it go with the whole table instead.
bool moveFirstCutRow(QTextDocument& doc)
{
    const Rows rows = tableRows(doc);
    const int cut = manual::firstCutStretch(rows.stretches, kPageHeight, kBodyHeight);
    if (cut < 0) return false;
    const auto [table, r] = rows.rows[static_cast<std::size_t>(cut)];
    if (r <= table->format().headerRowCount()) return breakBeforeTable(table);
    const double top = rows.stretches[static_cast<std::size_t>(cut)].top;
    const double foot = (manual::pageAt(top, kPageHeight) + 1) * kPageHeight - kMargin;
    const double grow = foot - top + 1;
    for (int c = 0; c < table->columns(); ++c) {
        QTextTableCell cell = table->cellAt(r - 1, c);
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        const double padding = f.hasProperty(QTextFormat::TableCellBottomPadding) ? f.bottomPadding()
                                                                                  : table->format().cellPadding();
        f.setBottomPadding(padding + grow);
        cell.setFormat(f);
    }
    return true;
}

// Page breaks where a page end would cut a group or a row, one at a time from
// the top, since each moves everything after it.
void paginate(QTextDocument& doc)
{
    for (int pass = 0; pass < 10000; ++pass)
        if (!breakBeforeFirstCutGroup(doc) && !moveFirstCutRow(doc)) return;
}

// The page whose end still cuts a group of blocks or a table row, or 0.
int pageOfCut(QTextDocument& doc)
{
    for (const std::vector<manual::Stretch>& stretches : {blockGroups(doc).stretches, tableRows(doc).stretches}) {
        const int cut = manual::firstCutStretch(stretches, kPageHeight, kBodyHeight);
        if (cut >= 0) return manual::pageAt(stretches[static_cast<std::size_t>(cut)].top, kPageHeight) + 1;
    }
    return 0;
}

// Writes the page numbers into the contents; true when they were already right.
bool numberContents(QTextDocument& doc)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    std::vector<int> pages;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().hasProperty(kHeadingEntry)) continue;
        const auto i = static_cast<std::size_t>(b.blockFormat().intProperty(kHeadingEntry));
        if (pages.size() <= i) pages.resize(i + 1);
        pages[i] = manual::pageAt(topOf(layout, b) + 1, kPageHeight) + 1;
    }
    bool same = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().hasProperty(kContentsEntry)) continue;
        const auto i = static_cast<std::size_t>(b.blockFormat().intProperty(kContentsEntry));
        const QString number = i < pages.size() ? QString::number(pages[i]) : QString();
        const QString text = b.text();
        const int tab = text.indexOf(QLatin1Char('\t'));
        if (text.mid(tab + 1) == number) continue;
        same = false;
        QTextCursor c(b);
        c.setPosition(b.position() + tab + 1);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(number);
    }
    return same;
}

void print(QTextDocument& doc, QPdfWriter& writer)
{
    QPainter painter(&writer);
    const double scale = writer.logicalDpiX() / 96.0;
    const QFont footer = doc.defaultFont();  // in points: drawn unscaled
    const int pages = doc.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0) writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -p * kPageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, p * kPageHeight, kPageWidth, kPageHeight);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        if (p == 0) continue;  // no number on the title page
        painter.setFont(footer);
        painter.drawText(QRectF(kMargin * scale, (kPageHeight - kMargin + 8) * scale,
                                (kPageWidth - 2 * kMargin) * scale, kMargin / 2 * scale),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(p + 1));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.md OUTPUT.pdf TITLE\n", argv[0]);
        return 2;
    }
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The layout's pixels are 96 to the inch whatever the screen says.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication app(argc, argv);

    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString title = QString::fromLocal8Bit(argv[3]);
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "markdown-pdf: %s cannot be read\n", argv[1]);
        return 1;
    }
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.5);
    // No ligatures: the text of the PDF must read and search as written
    // ("profile", not a single fi glyph).
    font.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(font);
    // Metrics of the font's design, not of a screen: the layout holds at the
    // printer's resolution.
    doc.setUseDesignMetrics(true);
    doc.setMarkdown(QString::fromUtf8(file.readAll()), QTextDocument::MarkdownDialectGitHub);
    if (!placeImages(doc, QFileInfo(input).absoluteDir()))
        return 1;
    addCaptions(doc);
    formatTables(doc);
    frontMatter(doc, title);

    QTextFrameFormat page = doc.rootFrame()->frameFormat();
    page.setMargin(kMargin);
    doc.rootFrame()->setFrameFormat(page);
    doc.setPageSize(QSizeF(kPageWidth, kPageHeight));

    // Page numbers take the same room whatever their digits, so a second
    // round only confirms the first.
    for (int round = 0; round < 3; ++round) {
        paginate(doc);
        if (numberContents(doc)) break;
    }

    // The rules hold, or the build stops.
    if (const int page = pageOfCut(doc)) {
        std::fprintf(stderr, "markdown-pdf: a heading, caption, picture or table row is cut at the end of page %d\n",
                     page);
        return 1;
    }

    QPdfWriter writer(output);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Axilo 2012"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    print(doc, writer);
    if (!QFileInfo(output).isFile() || QFileInfo(output).size() == 0) {
        std::fprintf(stderr, "markdown-pdf: %s was not written\n", argv[2]);
        return 1;
    }
    return 0;
}
