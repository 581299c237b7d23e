/*
 * Shows a question above a picture and lets a press on the picture place a marker, whose top-left
 * corner is stored in HsIconCoord as the answer. display writes the question text, sizes the
 * picture from ImgCoord and shows any stored marker. A press reaches Pichstype_MouseDown through
 * PictureBox and becomes a point in the picture's own twips, so the stored point does not depend
 * on the size the picture is shown at. placeMarker maps that point back to pixels after each
 * resize, and the scroll bar moves the label and the picture together.
 */
#include "questiontypes/hotspotpanel.h"

#include "logic/hotspotrule.h"
#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"
#include "questiontypes/panelpicture.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace questiontypes {

namespace {

constexpr int kFrameWidth = 11295;
constexpr int kFrameHeight = 4815;
// The marker's side in twips; save also stores it as CtlWidth and CtlHeight.
constexpr int kMarkerSize = 360;   // twips
const QString kMarkerFile = QStringLiteral("Imageicon.jpg");

// The picture that takes the presses.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget *parent, std::function<void(const QPoint &)> pressed)
        : QLabel(parent), m_pressed(std::move(pressed))
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        // The position is in the picture box's own pixels; Pichstype_MouseDown converts it to
        // twips.
        m_pressed(event->position().toPoint());
    }

private:
    std::function<void(const QPoint &)> m_pressed;
};

// The marker keeps presses on itself: a press on it moves nothing.
class Marker : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Accepting the press keeps it from reaching the picture box, which is the marker's parent, so
    // pressing the marker leaves it where it is.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
};

// The marker used until a stored marker loads kMarkerFile: a red diagonal from the top-left corner
// with two short strokes there, pointing at the corner that marks the answer, plus a circle near
// the middle.
QPixmap builtInMarker()
{
    const int side = twips::toPx(kMarkerSize);
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(1, 1, side - 2, side - 2);
    p.drawLine(1, 1, side / 2, 1);
    p.drawLine(1, 1, 1, side / 2);
    p.drawEllipse(QRectF(side / 3.0, side / 3.0, side / 2.0, side / 2.0));
    return pm;
}

} // namespace

void HotSpotPanel::build(QWidget *area, PanelHost *)
{
    FraHSType = new QFrame(area);
    FraHSType->setObjectName(QStringLiteral("FraHSType"));
    FraHSType->setFrameShape(QFrame::NoFrame);
    ui::place(FraHSType, 120, 2160, kFrameWidth, kFrameHeight);
    backcolor::set(FraHSType, 0xFFFFFF);
    FraHSType->setVisible(false);

    lblhsqus = ui::label(FraHSType, "lblhsqus(0)", QString(), 360, 360, kFrameWidth - 1860, 255);
    lblhsqus->setTextFormat(Qt::PlainText);
    lblhsqus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backcolor::set(lblhsqus, 0xFFFFFF);
    lblhsqus->setVisible(false);

    Pichstype = new PictureBox(FraHSType, [this](const QPoint &p) { Pichstype_MouseDown(p); });
    Pichstype->setObjectName(QStringLiteral("Pichstype"));
    // Scaled contents stretch the picture to whatever size sizePicture gives the box.
    Pichstype->setScaledContents(true);
    Pichstype->setWordWrap(true);
    Pichstype->setAlignment(Qt::AlignCenter);
    ui::place(Pichstype, 1320, 840, 8085, 3885);
    backcolor::set(Pichstype, 0xFFFFFF);

    m_markerPicture = builtInMarker();
    // As a child of the picture box, the marker's geometry is in the picture's pixels and it moves
    // with the picture.
    Pichsicon = new Marker(Pichstype);
    Pichsicon->setObjectName(QStringLiteral("Pichsicon"));
    Pichsicon->setPixmap(m_markerPicture);
    ui::place(Pichsicon, 0, 0, kMarkerSize, kMarkerSize);
    Pichsicon->setVisible(false);

    VSchotspot = new QScrollBar(Qt::Vertical, FraHSType);
    VSchotspot->setObjectName(QStringLiteral("VSchotspot"));
    ui::place(VSchotspot, 11040, 0, 255, kFrameHeight);
    VSchotspot->setSingleStep(360);
    VSchotspot->setPageStep(360);
    VSchotspot->setRange(0, 0);
    VSchotspot->setVisible(false);
    QObject::connect(VSchotspot, &QScrollBar::valueChanged, FraHSType, [this](int v) { VSchotspot_Change(v); });
}

void HotSpotPanel::hideFrames()
{
    FraHSType->setVisible(false);
    VSchotspot->setVisible(false);
}

bool HotSpotPanel::markerShown() const { return !Pichsicon->isHidden(); }

void HotSpotPanel::display(const QuestionView &view)
{
    m_qid = view.qid;
    // The label is filled first: the picture's top is set to the label's bottom, and the scroll
    // range then comes from the picture's bottom.
    PopulateHotspotqus();
    lblhsqus->setEnabled(!view.savedResult);
    DispHotspotImage();
    // In a saved result the picture takes no presses; its scroll bar still moves it.
    Pichstype->setEnabled(!view.savedResult);
}

void HotSpotPanel::PopulateHotspotqus()
{
    db::Recordset rs(QStringLiteral("SELECT QName FROM Questions WHERE QId = ?"), {m_qid});
    lblhsqus->setText(rs.eof() ? QString() : rs.textField(0));
    // The label is 1860 twips narrower than the frame and grows to fit its text; m_labelTop keeps
    // its unscrolled top for VSchotspot_Change.
    tw::setWidth(lblhsqus, tw::width(FraHSType) - 1860);
    tw::setTop(lblhsqus, 360);
    tw::fitHeight(lblhsqus);
    lblhsqus->setVisible(true);
    m_labelTop = tw::top(lblhsqus);
    tw::setTop(Pichstype, tw::bottom(lblhsqus));
    FraHSType->setVisible(true);
    FraHSType->raise();
}

void HotSpotPanel::DispHotspotImage()
{
    db::Recordset pic(QStringLiteral("SELECT CtlPath, CtlWidth, CtlHeight FROM ImgCoord "
                                     "WHERE QId = ? AND CtlType = 'PictureBox' ORDER BY rowid"),
                      {m_qid});
    // With no picture row, the box keeps its built size of 8085 × 3885 twips and shows a message
    // instead.
    if (pic.eof()) {
        m_pictureTwips = QSizeF(8085, 3885);
        Pichstype->setPixmap(QPixmap());
        Pichstype->setText(QStringLiteral("The picture of question %1 is missing from the bank.").arg(m_qid));
    } else {
        const QString path = pic.textField(0);
        m_pictureTwips = QSizeF(pic.field(1).toDouble(), pic.field(2).toDouble());
        panelpicture::showIn(Pichstype, path);
    }
    // A stored size that is not positive falls back to the built size, which keeps the divisions
    // in placeMarker and Pichstype_MouseDown away from zero.
    if (m_pictureTwips.width() <= 0 || m_pictureTwips.height() <= 0)
        m_pictureTwips = QSizeF(8085, 3885);
    sizePicture();

    db::Recordset stored(QStringLiteral("SELECT CtlTop, CtlLeft, CtlPath FROM HsIconCoord WHERE QId = ? ORDER BY rowid"),
                         {m_qid});
    if (!stored.eof()) {
        // A stored marker is shown with the marker picture of the program folder.
        const QPixmap icon = panelpicture::load(kMarkerFile);
        if (!icon.isNull())
            m_markerPicture = icon;
        Pichsicon->setPixmap(m_markerPicture);
        // The row is read as CtlTop, CtlLeft, so field 1 is x and field 0 is y.
        showMarkerAt(QPointF(stored.field(1).toDouble(), stored.field(0).toDouble()));
    }

    const int bottom = tw::bottom(Pichstype);
    // The scroll bar appears only when the picture reaches below the frame, with its maximum at
    // the picture's bottom in twips; nothing here hides it again.
    if (bottom > tw::height(FraHSType)) {
        VSchotspot->setMaximum(bottom);
        VSchotspot->setVisible(true);
        VSchotspot->raise();
    }
}

void HotSpotPanel::sizePicture()
{
    // The picture's own size, in the proportion the window's resizing gave the frame.
    const double sx = FraHSType->width() / double(twips::toPx(kFrameWidth));
    // Example: a frame stretched to 1.5 times its built pixel width gives sx = 1.5, so a picture
    // 8085 twips wide is shown at 1.5 times toPx(8085) pixels; qMax keeps each side at least one
    // pixel.
    const double sy = FraHSType->height() / double(twips::toPx(kFrameHeight));
    Pichstype->resize(qMax(1, qRound(twips::toPx(m_pictureTwips.width()) * sx)),
                      qMax(1, qRound(twips::toPx(m_pictureTwips.height()) * sy)));
}

void HotSpotPanel::placeMarker()
{
    // This is the inverse of Pichstype_MouseDown: the twips point is scaled by the box's pixels
    // per picture twip, and the marker keeps its kMarkerSize side at any scale.
    const double sx = Pichstype->width() / m_pictureTwips.width();
    const double sy = Pichstype->height() / m_pictureTwips.height();
    Pichsicon->setGeometry(qRound(m_marker.x() * sx), qRound(m_marker.y() * sy), twips::toPx(kMarkerSize),
                           twips::toPx(kMarkerSize));
}

void HotSpotPanel::showMarkerAt(const QPointF &twipsPos)
{
    m_marker = twipsPos;
    placeMarker();
    Pichsicon->setVisible(true);
    Pichsicon->raise();
}

void HotSpotPanel::Pichstype_MouseDown(const QPoint &pos)
{
    // Presses are ignored in a saved result, where display disables the box, and while the picture
    // has no size.
    if (!Pichstype->isEnabled() || m_pictureTwips.isEmpty() || Pichstype->width() <= 0 || Pichstype->height() <= 0)
        return;
    // The point in the picture's own twips, whatever size the picture is shown at.
    const double x = pos.x() * m_pictureTwips.width() / Pichstype->width();
    // Example: a picture of 8085 × 3885 twips shown at 539 × 259 pixels is 15 twips per pixel both
    // ways, so a press at (100, 50) becomes (1500.0, 750.0); the point is rounded to a tenth of a
    // twip.
    const double y = pos.y() * m_pictureTwips.height() / Pichstype->height();
    showMarkerAt(QPointF(qRound(x * 10) / 10.0, qRound(y * 10) / 10.0));
}

void HotSpotPanel::save()
{
    db::Transaction tx;
    // Each save replaces the question's marker rows. The old rows go, and a new row is written
    // only while the marker shows, so saving with no marker leaves none.
    db::execute(QStringLiteral("DELETE FROM HsIconCoord WHERE QId = ?"), {m_qid});
    if (markerShown()) {
        // The point is narrowed to float before both the insert and logic::hotSpotHit, so the
        // values stored and the values checked are the same.
        const float top = float(m_marker.y()), left = float(m_marker.x());
        db::execute(QStringLiteral("INSERT INTO HsIconCoord (CtlName, CtlType, CtlTop, CtlLeft, CtlWidth, CtlHeight, QId, "
                                   "CtlPath, AnsCor) VALUES ('Pichsicon', 'PictureBox', ?, ?, ?, ?, ?, ?, ?)"),
                    {double(top), double(left), double(kMarkerSize), double(kMarkerSize), m_qid, kMarkerFile,
                     logic::hotSpotHit(m_qid, left, top) ? 1 : 0});
    }
    storeAnswerFlags(typeCode(), m_qid, markerShown());
    tx.commit();
}

void HotSpotPanel::clear() { Pichsicon->setVisible(false); }

void HotSpotPanel::showKey()
{
    db::Recordset target(QStringLiteral("SELECT CtlLeft, CtlTop FROM ImgCoord WHERE QId = ? AND CtlType = 'Image' "
                                        "ORDER BY rowid"),
                         {m_qid});
    // The key point is the first ImgCoord row of type 'Image', read as CtlLeft then CtlTop, and is
    // shown with the same marker as an answer.
    if (!target.eof())
        showMarkerAt(QPointF(target.field(0).toDouble(), target.field(1).toDouble()));
}

void HotSpotPanel::hideKey() { Pichsicon->setVisible(false); }

void HotSpotPanel::reset() { Pichsicon->setVisible(false); }

void HotSpotPanel::resetScroll(ScrollReset) { VSchotspot->setValue(0); }

void HotSpotPanel::relayout()
{
    if (m_pictureTwips.isEmpty())
        return;   // no question shown yet
    // The window's resizing scales the label and the picture box from the sizes they
    // were built with; the question's text and picture take their own sizes again.
    tw::setWidth(lblhsqus, tw::width(FraHSType) - 1860);
    tw::fitHeight(lblhsqus);
    m_labelTop = tw::top(lblhsqus);
    sizePicture();
    // The current scroll value is applied again, so the label and picture keep their scrolled
    // place after the resize.
    VSchotspot_Change(VSchotspot->value());
    if (Pichsicon->isVisible() || markerShown())
        placeMarker();
}

void HotSpotPanel::VSchotspot_Change(int value)
{
    // Scrolling lifts the label from its laid-out top by the bar's value, and the picture stays
    // attached to the label's bottom.
    tw::setTop(lblhsqus, m_labelTop - value);
    tw::setTop(Pichstype, tw::bottom(lblhsqus));
}

} // namespace questiontypes
