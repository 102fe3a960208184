#!/usr/bin/python3
# Loopback servers for the repair tests; each prints "PORT <n>" once it listens.
#   servidores.py https <folder> <certificate> <key>   files of the folder over HTTPS; a
#       name ending in "SEMFIM.BIN" streams up to 64 MB without a declared length and
#       then prints "ENVIADO <bytes>"
#   servidores.py ftp <folder>                         the folder by anonymous FTP
import functools
import http.server
import ssl
import sys


def https(pasta, certificado, chave):
    class Silencioso(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            if not self.path.endswith("SEMFIM.BIN"):
                return super().do_GET()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Connection", "close")
            self.end_headers()
            enviados = 0
            try:
                while enviados < 64 * 1024 * 1024:
                    self.wfile.write(b"x" * 65536)
                    enviados += 65536
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
                pass
            self.close_connection = True
            print("ENVIADO", enviados, flush=True)

    tratador = functools.partial(Silencioso, directory=pasta)
    servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), tratador)
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(certificado, chave)
    servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    print("PORT", servidor.server_address[1], flush=True)
    servidor.serve_forever()


def ftp(pasta):
    import logging
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    logging.disable(logging.CRITICAL)
    autorizador = DummyAuthorizer()
    autorizador.add_anonymous(pasta)
    FTPHandler.authorizer = autorizador
    FTPHandler.passive_ports = None
    servidor = FTPServer(("127.0.0.1", 0), FTPHandler)
    print("PORT", servidor.socket.getsockname()[1], flush=True)
    servidor.serve_forever()


if __name__ == "__main__":
    if sys.argv[1] == "https":
        https(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        ftp(sys.argv[2])
