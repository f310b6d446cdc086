"""A local SMTP server for the mailer's tests, on 127.0.0.1.

Every accepted message is saved as <dir>/<n>.json with its envelope, the
client's address and the decoded headers, body and attachments. Prints
"PORT <n>" once it listens.

  smtpsink.py DIR [--port N] [--fail-data-once] [--reject-rcpt PREFIX]
              [--auth USER:PASSWORD] [--discard]
"""
import argparse
import asyncio
import base64
import email
import email.header
import email.policy
import json
import os
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def decoded(value):
    if value is None:
        return None
    return str(email.header.make_header(email.header.decode_header(value)))


class Handler:
    def __init__(self, args):
        self.args = args
        self.count = 0
        self.failed_once = set()

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.args.reject_rcpt and address.startswith(self.args.reject_rcpt):
            return '550 5.1.1 Mailbox unavailable: ' + address
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        if self.args.fail_data_once:
            key = envelope.content
            if key not in self.failed_once:
                self.failed_once.add(key)
                return '451 4.3.0 Try again later'
        self.count += 1
        if self.args.discard:
            return '250 OK'
        msg = email.message_from_bytes(envelope.content, policy=email.policy.compat32)
        parts = []
        body = None
        body_type = None
        for part in msg.walk():
            if part.is_multipart():
                continue
            filename = part.get_filename()
            payload = part.get_payload(decode=True) or b''
            if filename is None and body is None:
                body = payload.decode(part.get_content_charset() or 'ascii')
                body_type = part.get_content_type()
            else:
                parts.append({'filename': decoded(filename), 'content_type': part.get_content_type(),
                              'data': base64.b64encode(payload).decode('ascii')})
        record = {
            'peer': list(session.peer[:2]),
            'mail_from': envelope.mail_from,
            'rcpt_tos': envelope.rcpt_tos,
            'subject': decoded(msg['Subject']),
            'from': decoded(msg['From']),
            'to': decoded(msg['To']),
            'message_id': msg['Message-ID'],
            'body': body,
            'body_type': body_type,
            'attachments': parts,
            'login': session.login_data.decode() if isinstance(session.login_data, bytes) else None,
        }
        path = os.path.join(self.args.dir, '%06d.json' % self.count)
        with open(path + '.tmp', 'w') as f:
            json.dump(record, f)
        os.rename(path + '.tmp', path)
        return '250 OK queued as %d' % self.count


def authenticator(expected):
    user, password = expected.split(':', 1)

    def check(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok)
    return check


async def main():
    p = argparse.ArgumentParser()
    p.add_argument('dir')
    p.add_argument('--port', type=int, default=0)
    p.add_argument('--fail-data-once', action='store_true')
    p.add_argument('--reject-rcpt')
    p.add_argument('--auth')
    p.add_argument('--discard', action='store_true')
    args = p.parse_args()
    handler = Handler(args)
    options = {'hostname': 'sink.test', 'data_size_limit': 0}
    if args.auth:
        options.update(authenticator=authenticator(args.auth), auth_require_tls=False, auth_required=True)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(handler, **options), '127.0.0.1', args.port,
                                      reuse_address=True)
    print('PORT %d' % server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


if __name__ == '__main__':
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
