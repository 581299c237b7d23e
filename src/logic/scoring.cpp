#include "logic/scoring.h"

namespace logic {

ExamScore scoreExam() { return {}; }

} // namespace logic
