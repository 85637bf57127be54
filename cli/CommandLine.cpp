#include "CommandLine.h"

#include <cstdio>

#include "BatchLine.h"
#include "DefinitionFile.h"
#include "FrameDefinition.h"
#include "PathChecks.h"
#include "RateSetting.h"
#include "SameFile.h"

std::string Shown(const std::string& text) {
    return EscapeControlCharacters(text);
}

std::string ShownMessage(const std::string& message, const std::string& path) {
    const std::string shown = Shown(path);
    if (path.empty() || shown == path)
        return message;
    std::string text = message;
    for (size_t at = 0; (at = text.find(path, at)) != std::string::npos; at += shown.size())
        text.replace(at, path.size(), shown);
    return text;
}

std::string FileMessage(const std::string& path, const std::string& message) {
    if (!path.empty() && message.find(path) != std::string::npos)
        return ShownMessage(message, path);
    return Shown(path) + ": " + ShownMessage(message, path);
}

void Say(const CommandLine& line, const std::string& text) {
    std::fprintf(stderr, "quorvelin-cli %s: %s\n", line.command, text.c_str());
}

bool OutputIsTheInput(const CommandLine& line, const char* inputKind) {
    if (!IsSameFile(*line.file, *line.output))
        return false;
    Say(line, Shown(*line.output) + " is the " + inputKind + " itself; name another file to write");
    return true;
}

bool LoadDefinition(const CommandLine& line, const std::string& path, FrameDefinition& def) {
    if (IsDirectory(path)) {
        Say(line, DirectoryText(path));
        return false;
    }
    const FileResult loaded = LoadDefinitionFile(path, def);
    if (!loaded.ok) {
        Say(line, FileMessage(path, loaded.message));
        return false;
    }
    return true;
}

bool LoadDefinition(const CommandLine& line, FrameDefinition& def) {
    if (!LoadDefinition(line, *line.file, def))
        return false;
    if (line.count)
        def.m_frameCount = *line.count;
    if (line.intervalMs) {
        def.m_intervalMs = *line.intervalMs;
        def.m_rate.m_rate.clear();
    }
    ApplyRate(line, def.m_rate);
    return true;
}

void ApplyRate(const CommandLine& line, RateSetting& setting) {
    if (line.rate)
        setting.m_rate = *line.rate;
    if (line.burst)
        setting.m_burst = *line.burst;
    if (line.wireOverhead)
        setting.m_wireOverhead = 1;
}
