#!/usr/bin/python3
# Loopback servers for the repair tests; each prints "PORT <n>" once it listens.
#   servidores.py https <folder> <certificate> <key>   files of the folder over HTTPS
#   servidores.py ftp <folder>                         the folder by anonymous FTP
import functools
import http.server
import ssl
import sys


def https(pasta, certificado, chave):
    class Silencioso(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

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
