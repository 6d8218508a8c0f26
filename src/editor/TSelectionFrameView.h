#pragma once
// TSelectionFrameView: the red frame that outlines the selected effect over the playing movie.
// Eleven controls, children of the canvas that holds the player: four borders, the two bars of
// the centre cross, the name tag with the effect's name, and the "Move", "Edit", "Del" and
// "Resize" buttons. The frame is "shown" while its name tag is visible; the tag's caption names
// the selected effect. It only draws the geometry it is given: the page decides where the frame
// goes, the drag tool moves it.
#include <QObject>
#include <QString>
#include <array>

#include "compose/editing/SelectionFrame.h"

class QAbstractButton;
class QWidget;

namespace brv {

class TSelectionFrameView : public QObject {
    Q_OBJECT
  public:
    enum TPart {
        TopBorder,     // mousepointlabel1
        LeftBorder,    // mousepointlabel2
        BottomBorder,  // mousepointlabel3
        RightBorder,   // mousepointlabel4
        CrossBar,      // mousepointlabel5, horizontal
        CrossPost,     // mousepointlabel6, vertical
        NameTag,       // mousepointmove
        MoveHandle,    // mousepointmove2
        EditButton,    // mousepointoption
        DeleteButton,  // mousepointDelete
        ResizeHandle,  // mousepointresize
        PartCount
    };

    explicit TSelectionFrameView(QWidget* parent);

    // The button sizes for a caption: the name tag grows to hold a long effect name.
    TFrameButtonSizes ButtonSizes(const QString& caption) const;
    // Shows the frame with the name tag `caption`.
    void Show(const TSelectionFrame& geometry, const QString& caption);
    // Moves the shown frame's controls to `geometry` (a drag).
    void Place(const TSelectionFrame& geometry);
    void Hide();
    bool Shown() const;
    QString Caption() const;
    const TSelectionFrame& Geometry() const { return geometry_; }

    QWidget* Part(TPart part) const { return parts_[part]; }
    QAbstractButton* Button(TPart part) const;
    // The borders, the cross, the name tag and the Move handle: a press on one starts a move.
    bool IsMovePart(const QObject* object) const;

  private:
    std::array<QWidget*, PartCount> parts_{};
    TSelectionFrame geometry_;
};

}  // namespace brv
