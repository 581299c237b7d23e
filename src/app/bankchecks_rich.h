// Checks of the bank tables behind the hot-spot, tree-view, simlet, testlet and
// router-simulation questions, each refusal naming the file and line.
#pragma once

#include "app/bankbuilder.h"

namespace bank {

// Reads tables/<Table>.tsv below `bankDir` for the questions of those types and
// returns one "file:line: what" per malformed entry; pictures are looked up below
// `pictureRoot`.
QStringList checkRichTables(const QString &bankDir, const QList<Question> &questions, const QString &pictureRoot);

} // namespace bank
