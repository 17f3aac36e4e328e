// TPageSetupDialog: the page set-up component of the plot window. It keeps
// the margins in the units its options choose (thousandths of an inch on
// the plot window) and runs Qt's page set-up dialog on a scratch printer,
// taking back only the paper size and the margins: the printer, paper and
// orientation chosen there are not applied to the program's printing.
#pragma once

#include "PageSetupModel.h"

#include <QObject>

class QPageLayout;
class QPrinter;
class QWidget;

namespace axilo {

class TPageSetupDialog : public QObject {
    Q_OBJECT

public:
    explicit TPageSetupDialog(QObject* Owner = nullptr);

    // Options, flag word, margins, minimum margins and paper size.
    TPageSetupModel& Model() { return model_; }
    const TPageSetupModel& Model() const { return model_; }

    // Runs the dialog modally, centred on the screen (a third of the free
    // height above it). True when it is accepted. A failure is shown as
    // "Error in TPageSetupDialog.Execute" with its reason and gives False.
    bool Execute(QWidget* Parent = nullptr);

    // What an accepted dialog hands back: the paper size and the margins of
    // Layout, in the model's units, through the margin writers.
    void TakePageLayout(const QPageLayout& Layout);
    // The scratch printer's start: with poMargins it opens on the model's
    // margins, otherwise on its own defaults.
    void PreparePrinter(QPrinter& Printer) const;

private:
    PageSet::TMarginUnit Unit() const;

    TPageSetupModel model_;
};

}  // namespace axilo
