#pragma once

#include <span>
#include <string>

class FrameDefinition;

// Changes fields of def by their dotted keys: "ip.srcAddr=198.18.0.1",
// "frameCount=1000", "network=ipv6". Values read as the text form writes them
// (a check box as true, false or a number; octets joined by colons). All or
// nothing: an assignment without '=', an unknown key (the closest keys are
// named) or a value the field refuses throws TextFormError, and def is then
// unchanged. A payload that no longer converts is refused with the payload's
// own message, as the editor refuses it.
void SetDefinitionFields(FrameDefinition& def, std::span<const std::string> assignments);
