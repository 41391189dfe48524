#pragma once

#include <QString>

#include <memory>

namespace hw {

struct ErrorReporterSettings {
    QString endpoint; // the project's reporting address; nothing is sent yet
    double sampleRate = 1.0; // share of traces kept
};

// Collects errors the game could not handle. Start-up starts it last; from then on
// uncaught exceptions and Qt fatal messages end up in a report.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void start(const ErrorReporterSettings &settings) = 0;
    // Records one report; safe to call from a terminate handler. Returns where the report
    // was kept, empty when it could be kept nowhere.
    virtual QString report(const QString &error, const QString &stackTrace) = 0;
};

// Appends reports to a file in the application's data folder: time, version, error and the
// stack trace where one is available. When that file cannot be written (the folder is
// read-only, its disk is full) the report goes to fallbackFile, so a failure that keeps the
// data folder from being written still leaves a report. Both files are private.
class LocalErrorReporter : public ErrorReporter {
public:
    explicit LocalErrorReporter(QString reportFile, QString fallbackFile = {});
    ~LocalErrorReporter() override;
    void start(const ErrorReporterSettings &settings) override;
    QString report(const QString &error, const QString &stackTrace) override;

    [[nodiscard]] const QString &reportFile() const { return reportFile_; }
    [[nodiscard]] const ErrorReporterSettings &settings() const { return settings_; }

private:
    QString reportFile_;
    QString fallbackFile_;
    ErrorReporterSettings settings_;
};

// The stack of the calling thread, one frame a line, where the platform can tell.
QString currentStackTrace();

// Reads the reporter's settings from the local key-value store ("reporting/endpoint",
// "reporting/sampleRate", default 1.0).
ErrorReporterSettings errorReporterSettings();

} // namespace hw
