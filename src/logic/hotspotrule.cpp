/*
 * Judges hot-spot markers against a question's target, which is its first Image row of ImgCoord.
 * rejudgeHotSpot passes the first stored marker of the question to hotSpotHit and writes the
 * verdict into AnsCor.
 */
#include "logic/hotspotrule.h"

#include "platform/database.h"

namespace logic {

bool hotSpotHit(qint32 qid, double left, double top)
{
    // The target row keeps its right and bottom edges in the width and height columns.
    db::Recordset rs(QStringLiteral("SELECT CtlLeft, CtlTop, CtlWidth, CtlHeight FROM ImgCoord "
                                    "WHERE QId = ? AND CtlType = 'Image' ORDER BY rowid"),
                     {qid});
    if (rs.eof())
        return false;
    // The bounds are compared in single precision, so a position a hair past an edge can round
    // onto the edge and count as a hit.
    const float l = float(left), t = float(top);
    return rs.field(0).toFloat() <= l && l <= rs.field(2).toFloat() && rs.field(1).toFloat() <= t &&
           t <= rs.field(3).toFloat();
}

void rejudgeHotSpot(qint32 qid)
{
    db::Recordset marker(QStringLiteral("SELECT CtlLeft, CtlTop FROM HsIconCoord WHERE QId = ? ORDER BY rowid"), {qid});
    if (marker.eof())
        return;
    const bool hit = hotSpotHit(qid, marker.field(0).toDouble(), marker.field(1).toDouble());
    // Every HsIconCoord row of the question gets this verdict, not only the first.
    db::execute(QStringLiteral("UPDATE HsIconCoord SET AnsCor = ? WHERE QId = ?"), {hit ? 1 : 0, qid});
}

} // namespace logic
