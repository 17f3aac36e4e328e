// TDlgSideView: the "Elevation View" window, a to-scale side view of the
// drilled shaft (stem and bell) standing in its soil profile. It rebuilds
// its picture from the project each time it is activated (and when shown),
// refits on every size change, shows the depth under the mouse pointer in
// its caption and prints the picture as "Soil-Pile Profile" on a landscape
// page. All arithmetic is in ElevationGeometry.h; this class renders it.
//
// The window is a plain QWidget: the main window places it in its document
// area (activation of its QMdiSubWindow rebuilds it too) and decides its
// lifetime; Closed tells it that the user closed the view.
#pragma once

#include "ElevationGeometry.h"
#include "ProgramData.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPainter;
class QPrinter;
class QPushButton;

namespace axilo {


class TDlgSideView : public QWidget {
    Q_OBJECT

public:
    explicit TDlgSideView(QWidget* Parent = nullptr);

    // The project to draw, set once by the factory that makes the view
    // (ProgramWindows.cpp): the project document keeps one project object
    // and refills it on New and Open. Without one the view draws nothing.
    void SetProgramData(TProgramData* Data);
    TProgramData* ProgramData() const { return data_; }

    // Rebuilds the outline from the project and refits (activation).
    void Rebuild();
    // The fitted world window; nothing while the profile cannot be drawn.
    const std::optional<TWorldWindow>& ViewWindow() const { return view_; }
    const TElevation& Elevation() const { return elevation_; }

    // Prints landscape as "Soil-Pile Profile" on a printer that is set up
    // already (the Print button asks with the print dialog first).
    void PrintTo(QPrinter& Printer);
    // The printed picture on any painter whose page is Page.
    void Draw2(QPainter& Painter, const QRect& Page);

    QPushButton* PrintButton() const { return button1_; }
    QLabel* GeometryLabel() const { return label1_; }

signals:
    void Closed();

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void Fit();
    // The label and the Print button in the corners the shaft leaves free.
    void PlaceCornerControls();
    void Button1Click();

    QPointer<TProgramData> data_;
    TElevation elevation_;
    std::optional<TWorldWindow> view_;
    QLabel* label1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QMetaObject::Connection frameConnection_;
};

}  // namespace axilo
