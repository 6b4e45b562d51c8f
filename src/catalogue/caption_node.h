// A node of the catalogue tree that keeps its caption as a string of its own: cheaper to make
// and smaller than a node that keeps it among its column data, which a catalogue of ten
// thousand programs feels at start-up. It answers for its caption as any node does.
#pragma once

#include <QTreeWidgetItem>

class CaptionNode : public QTreeWidgetItem {
public:
    explicit CaptionNode(const QString &caption) : caption(caption) {}

    QVariant data(int column, int role) const override
    {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
            return caption;
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant &value) override
    {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            caption = value.toString();
            emitDataChanged();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    QString caption;
};
