// convert and set: the text form of a definition from the command line.
#include <string>

#include "CliCommands.h"
#include "CommandLine.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionFile.h"
#include "FieldText.h"
#include "FrameDefinition.h"

int RunConvert(const CommandLine& line) {
    if (const FileResult converted = ConvertDefinition(*line.file, *line.output); !converted.ok) {
        Say(line, ShownMessage(converted.message, *line.output));
        return kExitFailure;
    }
    return kExitSuccess;
}

int RunSet(const CommandLine& line) {
    FrameDefinition def;
    if (!LoadDefinition(line, *line.file, def))
        return kExitFailure;
    try {
        SetDefinitionFields(def, line.operands);
    } catch (const TextFormError& e) {
        Say(line, Shown(e.what()));
        return kExitUsage;
    }
    // In place, FILE is replaced only once complete, as a save from the window.
    const std::string& target = line.output ? *line.output : *line.file;
    if (const FileResult saved = SaveDefinitionFile(target, def); !saved.ok) {
        Say(line, ShownMessage(saved.message, target));
        return kExitFailure;
    }
    return kExitSuccess;
}
