// The verdict of a hot-spot marker: its top-left corner inside the question's target.
#pragma once

#include <QtGlobal>

namespace logic {

// Whether a marker whose top-left corner is at (`left`, `top`) (twips in the picture's
// own coordinates) lies inside the target of question `qid`, bounds included. A
// question without its target row is never hit.
bool hotSpotHit(qint32 qid, double left, double top);
// Writes `AnsCor` of the question's stored marker from its position (nothing when no
// marker is stored).
void rejudgeHotSpot(qint32 qid);

} // namespace logic
