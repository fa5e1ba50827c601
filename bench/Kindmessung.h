#pragma once
// Runs one case of this benchmark program again in a child process of its own (a first draw or a
// first print, as after the program's start) and gives back its JSON result; on failure the
// state is marked skipped and nothing is returned.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <benchmark/benchmark.h>

#include <optional>

inline std::optional<QJsonObject> Kindmessung(benchmark::State& state, const QString& filter) {
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--benchmark_filter=") + filter, QStringLiteral("--benchmark_format=json"),
                QStringLiteral("--benchmark_repetitions=1")});
    if (!kind.waitForFinished(600000) || kind.exitCode() != 0) {
        state.SkipWithError("Kindprozess gescheitert");
        return std::nullopt;
    }
    const QJsonArray faelle = QJsonDocument::fromJson(kind.readAllStandardOutput())
                                  .object()
                                  .value(QStringLiteral("benchmarks"))
                                  .toArray();
    if (faelle.isEmpty()) {
        state.SkipWithError("keine Messung des Kindprozesses");
        return std::nullopt;
    }
    return faelle.first().toObject();
}
