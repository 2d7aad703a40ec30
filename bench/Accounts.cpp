/*
 * Makes account lists of a chosen length by signing in to an in-process demo service and repeating
 * the accounts in its answer. The envelope goes out either as a value or as an encoded AMF reply.
 */
#include "bench/Accounts.h"

#include "amf/Packet.h"
#include "demo/service/DemoConnection.h"

namespace qv::bench {

Value accountsEnvelope(int count) {
  demo::DemoService service;
  demo::DemoConnection connection(service);
  connection.signIn();
  const Value envelope = connection.call(ACCOUNTS_METHOD);
  const List originals = envelope["programs"].items();

  List accounts;
  for (int index = 0; index < count; ++index) {
    // clone() gives each entry a record of its own, so that the ids and balances set below do not
    // overwrite each other. With 3 originals, index 4 copies the second.
    const Value account = originals.at(index % originals.size()).clone();
    account.set("recID", index + 1);
    // Index 1 gets 1,137, the text that measureLongList() looks for on the screen.
    account["userValues"].set("userTotal", 1000 + 137 * index);
    accounts.push_back(account);
  }
  envelope.set("programs", Value::list(std::move(accounts)));
  return envelope;
}

Bytes accountsReply(int count) {
  // Encoding a call and decoding it again yields the request message that resultFor() answers.
  const auto call = amf::decodePacket(amf::encodeCall(ACCOUNTS_METHOD, {}));
  return amf::encodePacket({{amf::resultFor(call->messages.front(), accountsEnvelope(count))}});
}

}  // namespace qv::bench
