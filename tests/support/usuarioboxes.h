#pragma once
// The user at the boxes: a question is answered as a user who wants the record saved as
// it is answers it (yes; the print dialog finished; a notice taken), each box noted.
#include "platform/presenter.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

class UsuarioNASboxes : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& Pedido,
                                 const std::function<platform::PromptAnswer()>&) override {
    pedidos << Pedido;
    const auto botao = [&Pedido](const QString& Texto) {
      for (qsizetype i = 0; i < Pedido.buttons.size(); ++i)
        if (QString(Pedido.buttons[i]).remove(u'&').trimmed().compare(Texto, Qt::CaseInsensitive) == 0) return int(i);
      return -1;
    };
    for (const auto& [trecho, resposta] : std::as_const(regras))
      if (Pedido.text.contains(trecho) && botao(resposta) >= 0) return {botao(resposta), {}, {}};
    for (const char* b : {"Finaliza", "SIM", "OK"})
      if (botao(QString::fromUtf8(b)) >= 0) return {botao(QString::fromUtf8(b)), {}, {}};
    return {0, {}, {}};
  }
  QStringList textos() const {
    QStringList r;
    for (const platform::PromptRequest& p : pedidos) r << p.kind + QStringLiteral(": ") + p.text.simplified();
    return r;
  }

  QList<platform::PromptRequest> pedidos;
  // A text the box holds, the button the user presses: a record saved as it is is not
  // printed.
  QList<QPair<QString, QString>> regras{{QStringLiteral("IMPRIMIR"), QStringLiteral("NÃO")}};
};
