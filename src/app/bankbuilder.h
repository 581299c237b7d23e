// Builds a question-bank database from the readable sources under data/bank.
//
// Sources: categories.txt ("Index | CatName"), config.txt ("Key = value"; User
// lines add accounts), questions/*.txt (question blocks, see parseQuestions) and
// tables/<Table>.tsv (a header line of column names, then tab-separated rows;
// "\n" in a value stands for a line break).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace bank {

struct Choice {
    QString text;
    bool correct = false;
};

struct Question {
    int qid = 0;
    int category = 0;
    QString type;
    QString level;
    QString exhibit = QStringLiteral("NA");
    QStringList text;
    QList<Choice> choices;
    QStringList explanation;
    QString source;   // file and line, for messages
};

// Parses question blocks. Each block is a run of lines "KEYWORD value":
// QID, CAT, TYPE, LEVEL, EXHIBIT, TEXT (the question), "+ choice" (correct),
// "- choice" (wrong), EXPLAIN (the explanation). Consecutive TEXT or EXPLAIN
// lines run on into one paragraph; an empty one ("TEXT") starts a new line.
// Blocks are separated by blank lines; lines starting with '#' are comments.
// Appends errors ("file:line: what") to `errors`.
QList<Question> parseQuestions(const QString &text, const QString &fileName, QStringList *errors);

// Checks what the program relies on: unique ids, known categories, one key for
// "S", at least two for "M", at least two choices, and that exhibits exist.
QStringList validate(const QList<Question> &questions, const QList<int> &categories, const QString &pictureRoot);

struct Result {
    bool ok = false;
    QStringList errors;
    int questions = 0;
};

// Builds `outFile` from `schemaText` and the sources in `bankDir`; exhibits are
// checked below `pictureRoot`. The file is replaced only when the build succeeds.
Result build(const QString &schemaText, const QString &bankDir, const QString &pictureRoot, const QString &outFile);

} // namespace bank
