// Builds a manual: reads a Markdown file with Qt's own Markdown reader and
// prints it to a PDF on A4 with page numbers. Pictures named in the text are
// read relative to the Markdown file's folder and scaled down to the width of
// the text; a picture that cannot be read stops the build.
//   axilo-markdown-pdf INPUT.md OUTPUT.pdf TITLE
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

// Width of the text on the printed page in the document's own pixels (96 per
// inch): A4 less the 2 cm margins that QTextDocument::print leaves.
constexpr double kTextWidthPx = (21.0 - 4.0) / 2.54 * 96.0 - 8.0;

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
    QGuiApplication app(argc, argv);

    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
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
    doc.setMarkdown(QString::fromUtf8(file.readAll()), QTextDocument::MarkdownDialectGitHub);
    if (!placeImages(doc, QFileInfo(input).absoluteDir()))
        return 1;

    QPdfWriter writer(output);
    writer.setTitle(QString::fromLocal8Bit(argv[3]));
    writer.setCreator(QStringLiteral("Axilo 2012"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    doc.print(&writer);
    if (!QFileInfo(output).isFile() || QFileInfo(output).size() == 0) {
        std::fprintf(stderr, "markdown-pdf: %s was not written\n", argv[2]);
        return 1;
    }
    return 0;
}
