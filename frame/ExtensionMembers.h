#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Archive.h"
#include "ArchiveFields.h"
#include "DefinitionExtensions.h"

// A member of an owner (a record of CHeaders, a setting of the definition)
// whose fields go on in an entry of the extension block under tag.
template <class Owner>
struct ExtensionMember {
    uint32_t tag;
    void (*describe)(Owner& owner, FieldVisitor& fields);

    std::vector<uint8_t> EntryBytes(Owner& owner) const {
        Archive ar;
        ArchiveFields fields(ar);
        describe(owner, fields);
        return ar.GetStoredBytes();
    }
};

// Each member's entry is written only when its fields differ from a new
// owner's, so a file that uses nothing new stays as it was.
template <class Owner>
void StoreExtensionMembers(std::span<const ExtensionMember<Owner>> members, Owner& owner,
                           DefinitionExtensions& extensions) {
    Owner defaults;
    for (const ExtensionMember<Owner>& member : members) {
        std::vector<uint8_t> bytes = member.EntryBytes(owner);
        if (bytes == member.EntryBytes(defaults))
            extensions.Remove(member.tag);
        else
            extensions.Set(member.tag, std::move(bytes));
    }
}

// Takes each member's entry out of extensions into owner; throws
// ExtensionBlockException for one that does not read. Bytes past the fields
// known here come from a later version: ignored.
template <class Owner>
void LoadExtensionMembers(std::span<const ExtensionMember<Owner>> members, Owner& owner,
                          DefinitionExtensions& extensions) {
    for (const ExtensionMember<Owner>& member : members) {
        const ExtensionEntry* entry = extensions.Find(member.tag);
        if (entry == nullptr)
            continue;
        try {
            Archive ar(entry->data);
            ArchiveFields fields(ar);
            member.describe(owner, fields);
        } catch (const ArchiveException&) {
            throw ExtensionBlockException("the extension block's entry " +
                                          ExtensionTagText(member.tag) + " does not read.");
        }
        extensions.Remove(member.tag);
    }
}

// Whether one of members owns the entries of tag.
template <class Owner>
bool OwnsExtension(std::span<const ExtensionMember<Owner>> members, uint32_t tag) {
    for (const ExtensionMember<Owner>& member : members)
        if (member.tag == tag)
            return true;
    return false;
}
