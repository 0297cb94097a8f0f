#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Writes the generated files under one folder and remembers what failed.
class AssetWriter {
public:
    explicit AssetWriter(QString root) : root_(std::move(root)) {}
    void image(const QString& relative, const QImage& image, const char* format);
    void bytes(const QString& relative, const QByteArray& data);
    const QStringList& failures() const { return failures_; }

private:
    QString prepare(const QString& relative);
    QString root_;
    QStringList failures_;
};
