"""Times korva-mailer --once delivering N queued e-mails (a 60 KB PDF each)
to a local SMTP server on one connection, and its peak memory with one huge
attachment. Run through bench/mailer/run."""
import os
import resource
import subprocess
import sys
import time

mailer, sink, db = sys.argv[1:4]
reps = int(sys.argv[4]) if len(sys.argv) > 4 else 5
count = 1000


def psql(sql):
    subprocess.run(['psql', '-X', '-q', '-v', 'ON_ERROR_STOP=1', '-d', db, '-c', sql], check=True)


server = subprocess.Popen(['/usr/bin/python3', sink, '/tmp', '--discard'], stdout=subprocess.PIPE, text=True)
port = int(server.stdout.readline().split()[1])
env = dict(os.environ, PGDATABASE=db, KORVA_SMTP_URL='smtp://127.0.0.1:%d' % port,
           XDG_CONFIG_HOME='/nonexistent')
try:
    rates = []
    for r in range(reps):
        psql('TRUNCATE korva.notificacao CASCADE')
        psql("INSERT INTO korva.notificacao (id_notificacao, tipo, remetente, destinatario, assunto, mensagem) "
             "SELECT n, 'E', 'cobranca@rioverde.com.br', 'cliente' || n || '@exemplo.com.br', "
             "'Boleto ' || n, 'Prezado cliente, segue o boleto.' FROM generate_series(1, %d) n" % count)
        psql("INSERT INTO korva.notificacao_anexo (id_notificacao, anexo, nome_arquivo) "
             "SELECT n, decode('255044462d312e34' || repeat(md5(n::text), 3840), 'hex'), 'Tit' || n || '.pdf' "
             "FROM generate_series(1, %d) n" % count)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.monotonic()
        subprocess.run([mailer, '--once'], env=env, check=True, stderr=subprocess.DEVNULL)
        elapsed = time.monotonic() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        rates.append(count / elapsed)
        print('  run %d: %d e-mails in %.2f s = %.0f e-mails/s (mailer CPU %.2f s)'
              % (r + 1, count, elapsed, count / elapsed, cpu))
    rates.sort()
    print('median %.0f e-mails/s, best %.0f, worst %.0f' % (rates[len(rates) // 2], rates[-1], rates[0]))

    size_mb = 100
    psql('TRUNCATE korva.notificacao CASCADE')
    psql("INSERT INTO korva.notificacao (id_notificacao, tipo, remetente, destinatario, assunto, mensagem) "
         "VALUES (1, 'E', 'cobranca@rioverde.com.br', 'a@exemplo.com.br', 'grande', 'anexo grande')")
    psql("INSERT INTO korva.notificacao_anexo (id_notificacao, anexo, nome_arquivo) "
         "SELECT 1, decode(string_agg(md5(i::text), ''), 'hex'), 'grande.bin' "
         "FROM generate_series(1, %d * 65536) i" % size_mb)
    start = time.monotonic()
    subprocess.run([mailer, '--once'], env=env, check=True, stderr=subprocess.DEVNULL)
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
    print('one %d MB attachment: %.1f s, peak resident memory of the mailer %.0f MB'
          % (size_mb, time.monotonic() - start, peak))
finally:
    server.terminate()
