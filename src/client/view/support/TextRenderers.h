#pragma once

#include "client/controller/QuorvaneEvent.h"
#include "client/view/custcomps/VBox.h"
#include "ui/Label.h"

// The sections that only show a text.

namespace qv {

/// One of the service's texts, which is asked for until an answer has succeeded. The answer goes to the model.
class FetchedText {
public:
  explicit FetchedText(const RequestType& type);
  FetchedText(const FetchedText&) = delete;
  FetchedText& operator=(const FetchedText&) = delete;

  void request() const;

private:
  RequestType type_;
  bool filled_ = false;
  Subscription listener_;
};

/// A section's body that scrolls.
class TextRenderer : public VBox {
public:
  TextRenderer();

  /// Appends a formatted text, and follows its changes.
  void addHtmlText(const ui::TextSource& markup);
};

/// The help that the client itself holds.
class HelpRenderer : public TextRenderer {
protected:
  void createChildren() override;
};

/// The service's statement on its security.
class CertRenderer : public TextRenderer {
public:
  void requestCertData() { cert_.request(); }

protected:
  void createChildren() override;

private:
  FetchedText cert_{QuorvaneEvent::GET_CERTIFICATION};
};

/// The service's terms of use and privacy statement.
class TermsRenderer : public TextRenderer {
public:
  void requestTermsData() { terms_.request(); }

protected:
  void createChildren() override;

private:
  FetchedText terms_{QuorvaneEvent::GET_PRIVACY_STMT};
};

/// How to reach the people behind the service.
class ContactsRenderer : public TextRenderer {
protected:
  void createChildren() override;
};

}  // namespace qv
