// The program's help window: the contents of the compiled help beside the topic shown.
#pragma once

#include "platform/form.h"

class QHelpEngine;
class QSplitter;
class QTextBrowser;

class HelpWindow : public Form {
    Q_OBJECT
public:
    HelpWindow();
    ~HelpWindow() override;

    // Opens the compiled help `helpFile` with its collection beside it
    // (same name, ".qhc"). False, with nothing changed, when it cannot be read.
    bool openHelp(const QString &helpFile);
    // Shows `topic` (a page name such as "bookmarks.htm"; empty for the start
    // page). False, with nothing changed, when the help has no such page.
    bool showTopic(const QString &topic);

    static constexpr const char *kStartPage = "index.htm";

private:
    QUrl topicUrl(const QString &topic) const;

    QHelpEngine *m_engine = nullptr;
    QString m_helpFile;
    QString m_namespace;
    QSplitter *m_splitter = nullptr;
    QTextBrowser *m_page = nullptr;
};
