// The hot-spot panel: the question above a picture; a press on the picture places
// the marker, whose top-left corner is the answer (table HsIconCoord).
#pragma once

#include "questiontypes/questionpanel.h"

#include <QPixmap>
#include <QPointF>
#include <QSizeF>

class QFrame;
class QLabel;
class QScrollBar;

namespace questiontypes {

class HotSpotPanel : public QuestionPanel {
public:
    QString typeCode() const override { return QStringLiteral("HS"); }
    void build(QWidget *area, PanelHost *host) override;
    void hideFrames() override;
    void display(const QuestionView &view) override;
    void save() override;
    void clear() override;
    void showKey() override;
    void hideKey() override;
    void reset() override;
    void resetScroll(ScrollReset why) override;
    void relayout() override;

    // A press at `pos` (pixels of the picture box): the marker's corner goes there.
    void Pichstype_MouseDown(const QPoint &pos);
    // The marker's corner in the picture's own twips, and whether it is shown.
    QPointF markerTwips() const { return m_marker; }
    bool markerShown() const;

private:
    void PopulateHotspotqus();
    void DispHotspotImage();
    void VSchotspot_Change(int value);
    void sizePicture();
    void placeMarker();
    void showMarkerAt(const QPointF &twips);

    QFrame *FraHSType = nullptr;
    QScrollBar *VSchotspot = nullptr;
    QLabel *lblhsqus = nullptr;
    QLabel *Pichstype = nullptr;
    QLabel *Pichsicon = nullptr;

    qint32 m_qid = 0;
    int m_labelTop = 360;           // the question label's top as laid out (twips)
    QSizeF m_pictureTwips;          // the picture box's own size (twips), as the bank gives it
    QPointF m_marker;               // the marker's corner in the picture (twips)
    QPixmap m_markerPicture;        // the marker's picture: built in until a stored marker loads "Imageicon.jpg"
};

} // namespace questiontypes
