// The legend list of the plot window: one line per legend entry in the
// curve's colour, " *" after the text while the curve is drawn. Any button
// drags it within its parent; a left double click asks for the entry's
// curve to be shown or hidden.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace axilo {

class TPlotLegendList : public QWidget {
    Q_OBJECT

public:
    explicit TPlotLegendList(QWidget* parent);

    // Text of entry e (with its " *"); set by the window.
    using TItemText = std::function<std::string(int Entry)>;
    void SetItems(int Count, TItemText Text);
    int Count() const { return count_; }
    QString ItemText(int Entry) const;

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int Height);
    // Entry under a point of the list; -1 outside the entries.
    int EntryAt(QPoint Pos) const;
    bool Dragging() const { return dragging_; }

signals:
    void EntryDoubleClicked(int Entry);
    // The user dragged the list somewhere.
    void Dragged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int count_ = 0;
    TItemText text_;
    int itemHeight_ = 16;
    bool dragging_ = false;
    QPoint grab_;
};

}  // namespace axilo
