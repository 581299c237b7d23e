// Nodes of the exam window's tree view addressed by their keys ("RC1", "P2",
// "P2CH7"), with the tag and the image number each node carries.
#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace treenodes {

constexpr int KeyRole = Qt::UserRole;
constexpr int TagRole = Qt::UserRole + 1;
constexpr int ImageRole = Qt::UserRole + 2;   // number of the node's picture in the panel's image list

inline QString key(const QTreeWidgetItem *item) { return item->data(0, KeyRole).toString(); }

inline QList<QTreeWidgetItem *> all(QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        out << *it;
    return out;
}

inline QTreeWidgetItem *find(QTreeWidget *tree, const QString &key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (treenodes::key(*it) == key)
            return *it;
    return nullptr;
}

// Adds a node below `parent` (top level without one).
inline QTreeWidgetItem *add(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &key, const QString &text,
                            int image)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    item->setData(0, ImageRole, image);
    return item;
}

// Removes the node with `key` and everything below it; an unknown key does nothing.
inline void remove(QTreeWidget *tree, const QString &key)
{
    delete find(tree, key);
}

} // namespace treenodes
