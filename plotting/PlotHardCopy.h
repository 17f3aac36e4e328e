// Printing a graph on one page and saving it as a BMP file. Both take a
// copy of the plot window's drawing state, lay the picture out for their own
// surface and draw it with the window's renderer; the window's state is
// never touched, so zoom, options and legend stay as they were.
#pragma once

#include "PlotRenderer.h"
#include "GraphModel.h"
#include "PrintLayout.h"

#include <QString>

class QImage;
class QPageLayout;
class QPainter;
class QPrinter;
class QWidget;

namespace axilo {

class TPageSetupDialog;
class TPlotForm;

// A printer page as the layout sees it: resolution, printable area and the
// unprintable strips (the layout's minimum margins) in device pixels.
TPrinterPage PrinterPageOf(const QPageLayout& Layout, int Resolution);

// The window's state laid out on a printer page (target dtPrinter) or on a
// bitmap of Size drawn at Ppi (target dtBitmap). Coordinates of the printer
// state are those of the printable area.
TPlotDrawState PrinterDrawState(const TPlotDrawState& Window, const TPrinterPage& Page, const TPageMargins& Margins);
TPlotDrawState BitmapDrawState(const TPlotDrawState& Window, TBitmapSize Size, int Ppi);

// Draws the picture on a printer page whose painter has its origin at the
// paper's corner.
void DrawPrinterPage(QPainter& Painter, const TPlotDrawState& Window, const TPrinterPage& Page,
                     const TPageMargins& Margins);

// Prints the picture on one page of a printer the user has chosen; the job
// is named after the graph's caption. False when the printer could not
// start or finish the job.
bool PrintGraph(QPrinter& Printer, const TPlotDrawState& Window, const TPageMargins& Margins);

// Draws the picture on the whole bitmap at Ppi.
void DrawBitmap(QImage& Bitmap, const TPlotDrawState& Window, int Ppi);

// Writes the bitmap as a 24-bit BMP file through the atomic writer
// (AtomicFile.h), replacing the file only when the whole of it was written
// and never when it is read-only. The rows are taken one at a time from the
// bitmap's own pixels whatever its format, each padded to a multiple of 4
// bytes; no converted copy of the bitmap is made. A null bitmap (one that
// could not be made for lack of memory) gives kNoMemoryMessage and the file
// is not touched. False with the reason in Error on failure.
bool SaveBitmapFile(const QImage& Bitmap, const QString& FileName, QString& Error);

// The Plot menu's "&Print...": the print dialog (PDF output is offered when
// no printer is installed, in a file named after the caption,
// PrintFileName), then one page; a failure is reported.
void PlotPrintClick(QWidget* Parent, const TPlotDrawState& Window, const TPageMargins& Margins);

// The Plot menu's "&Save To Disk...": the file dialog (which refuses a
// folder that does not exist and a read-only file, SaveTargetRefusal), the
// Save Attributes dialog, then the bitmap; running out of memory and
// failures are reported.
void PlotSaveClick(QWidget* Parent, const TPlotDrawState& Window);

// The plot window's page set-up component (a child named "PageSetupDialog"):
// margins in thousandths of an inch, one inch on every side for each new
// window, kept until the window closes. Null before ConnectPlotHardCopy.
TPageSetupDialog* PageSetupOf(const TPlotForm& Form);

// Gives the window its page set-up component and connects its "&Print...",
// "P&age Setup" and "&Save To Disk..." items; the window repaints after
// printing and saving.
void ConnectPlotHardCopy(TPlotForm& Form);

// Connects every plot window made from now on (call after
// InstallPlotForms); returns the factory it wraps.
TPlotViewFactory InstallPlotHardCopy();

// Messages of the two commands.
inline constexpr const char* kNoMemoryMessage = "There is not enough memory to complete this task.";
inline constexpr const char* kPrintFailedMessage = "The graph could not be printed.";
inline constexpr const char* kSaveFailedMessage = "The graph could not be saved to %s\r%s";

}  // namespace axilo
