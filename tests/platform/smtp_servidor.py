# A loopback SMTP server for the mail tests.
# Usage: smtp_servidor.py MODE CERT KEY FOLDER
#   MODE: plain (no TLS), starttls (STARTTLS offered and required), tls (implicit TLS),
#         hold (plain, holding message n until the file "solta-n" appears in FOLDER;
#         "segura-n" is written when it begins, "fechada-n" when the client goes away
#         meanwhile; after two minutes it answers by itself)
# Accepts the log-in "conta@exemplo.com" / "segredo"; every message received is written
# to FOLDER as N.eml (the data) and N.env (sender, then one recipient a line).
# Prints "PORT n" once listening; ends by itself after ten minutes.
import asyncio
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

mode, cert, key, folder = sys.argv[1:5]


class Guarda:
    def __init__(self, segurar):
        self.n = 0
        self.segurados = 0
        self.segurar = segurar

    async def segura(self):
        self.segurados += 1
        k = self.segurados
        marca = lambda nome: open(os.path.join(folder, "%s-%d" % (nome, k)), "w").close()
        marca("segura")
        try:
            for _ in range(120 * 50):
                if os.path.exists(os.path.join(folder, "solta-%d" % k)):
                    break
                await asyncio.sleep(0.02)
        except asyncio.CancelledError:
            marca("fechada")
            raise

    async def handle_DATA(self, server, session, envelope):
        if self.segurar:
            await self.segura()
        self.n += 1
        with open(os.path.join(folder, "%d.eml" % self.n), "wb") as f:
            f.write(envelope.original_content)
        with open(os.path.join(folder, "%d.env" % self.n), "w") as f:
            f.write("\n".join([envelope.mail_from] + list(envelope.rcpt_tos)) + "\n")
        return "250 OK"


def autenticar(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == b"conta@exemplo.com" \
        and auth_data.password == b"segredo"
    return AuthResult(success=ok)


s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()

contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexto.load_cert_chain(cert, key)
opcoes = dict(authenticator=autenticar, auth_required=False)
if mode == "starttls":
    opcoes.update(tls_context=contexto, require_starttls=True, auth_require_tls=True)
elif mode == "tls":
    opcoes.update(ssl_context=contexto, auth_require_tls=False)
else:
    opcoes.update(auth_require_tls=False)
controlador = Controller(Guarda(mode == "hold"), hostname="127.0.0.1", port=port, **opcoes)
controlador.start()
print("PORT %d" % port, flush=True)
time.sleep(600)
controlador.stop()
