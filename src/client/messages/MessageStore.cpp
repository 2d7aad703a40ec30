/*
 * Defines one observable text for each entry of Messages.def.
 */
#include "client/messages/MessageStore.h"

namespace qv::MessageStore {

#define QV_MESSAGE(name, path) Observable<std::string> name;
#include "client/messages/Messages.def"
#undef QV_MESSAGE

}  // namespace qv::MessageStore
