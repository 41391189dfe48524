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
    // Records one report; safe to call from a terminate handler.
    virtual void report(const QString &error, const QString &stackTrace) = 0;
};

// Appends reports to a file in the application's data folder: time, version, error and the
// stack trace where one is available.
class LocalErrorReporter : public ErrorReporter {
public:
    explicit LocalErrorReporter(QString reportFile);
    ~LocalErrorReporter() override;
    void start(const ErrorReporterSettings &settings) override;
    void report(const QString &error, const QString &stackTrace) override;

    [[nodiscard]] const QString &reportFile() const { return reportFile_; }
    [[nodiscard]] const ErrorReporterSettings &settings() const { return settings_; }

private:
    QString reportFile_;
    ErrorReporterSettings settings_;
};

// The stack of the calling thread, one frame a line, where the platform can tell.
QString currentStackTrace();

// Reads the reporter's settings from the local key-value store ("reporting/endpoint",
// "reporting/sampleRate", default 1.0).
ErrorReporterSettings errorReporterSettings();

} // namespace hw
