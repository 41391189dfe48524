#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: a few valid values in the toolbox encoding.
Run from anywhere; it writes into corpus/ beside this file."""
import base64
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def raw_int(v): return struct.pack('<i', v)
def raw_long(v): return struct.pack('<q', v)
def w_int(v): return raw_long(122134568793) + raw_int(v)
def w_long(v): return raw_long(1221312393) + raw_long(v)


def w_str(s):
    if s is None:
        return raw_long(123798371293) + raw_int(-1)
    b = s.encode('utf-8')
    return raw_long(123798371293) + raw_int(len(b)) + b


def url(proto, pid, path):
    i = 32411423
    return w_long(i) + w_str(proto) + w_str(pid) + w_str(path) + w_long(i)


def message(src, target, type_id, action, request_id, payload):
    i = 143287432
    out = w_long(i) + w_str(src)
    out += w_int(0) if target is None else w_int(1) + w_str(target)
    out += w_int(type_id)
    out += w_int(0) if action is None else w_int(1) + action
    out += w_str(request_id)
    out += w_int(0) if payload is None else w_int(1) + w_str(base64.b64encode(payload).decode())
    return out + w_long(i)


def node_value(key, text, modified=1700000000000):
    i = 871283188
    return (w_long(i) + w_str(key) + w_int(1) + w_str('en') + w_str(text) + w_str(None) + w_long(modified)
            + w_int(0) + w_long(i))


def node(path, ordinals, values, children=()):
    i = 11239348938
    out = w_long(i) + w_int(0) + w_str(path) + w_int(len(ordinals))
    for k, v in ordinals:
        out += w_str(k) + w_str(v)
    out += w_int(len(values))
    for k, v in values:
        out += w_str(k) + node_value(k, v)
    out += w_int(len(children))
    for name, child in children:
        out += w_str(name) + child
    return out + w_long(i)


def exception(name, msg, cause=None):
    i = 721364991234
    out = w_long(i) + w_str(name) + w_str(msg) + w_str('')
    out += w_int(0) if cause is None else w_int(1) + cause
    return out + w_long(i)


def criteria(pairs):
    i = 87128319541
    out = w_long(i) + w_int(len(pairs))
    for k, v in pairs:
        out += w_str(k) + w_str(v)
    return out + w_long(i)


def plugin_information(pid, executable, port):
    i = 48032940912340
    secret = w_long(8901230) + w_str(base64.b64encode(bytes(range(32))).decode()) + w_long(8901230)
    return (w_long(i) + w_str(pid) + w_str(executable) + w_int(port) + w_int(1) + secret + w_long(i))


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, 'corpus', folder), exist_ok=True)
    with open(os.path.join(HERE, 'corpus', folder, name), 'wb') as f:
        f.write(data)


MASTER = '__MASTERPLUGIN__'
PLUGIN = '5a6487c7-c1c5-4f28-995e-8805e45bf1a3'
ordinals = [('owner', ''), ('visibility', 'Visibility.white'), ('lastModified', '1700000000000')]
sensor = node(':Users:u1:' + PLUGIN + ':data:metrics:s1', ordinals, [('name', 'Hookwarden'), ('TOLVEXvalue', '70.0')])
tree = node(':Devices', ordinals, [], [('d1', node(':Devices:d1', ordinals, [('name', 'phone')]))])

write('message', 'register', message(PLUGIN, MASTER, 100, url('tolvex', MASTER, 'registerPlugin'), '1700000000001',
                                     plugin_information(PLUGIN, 'a;b;c', 40000)))
write('message', 'activate', message(PLUGIN, MASTER, 150, None, '1700000000002', raw_int(12348)))
write('message', 'scan', message(MASTER, PLUGIN, 310, url('tolvex', MASTER, 'scan'), '1700000000003', b''))
write('message', 'storage_get', message(PLUGIN, MASTER, 20000, url('tolvex', MASTER, 'getNode'), '1700000000004',
                                        w_str(':Local')))
write('message', 'storage_error', message(MASTER, PLUGIN, 20400, url('tolvex', MASTER, 'updateNode'),
                                          '1700000000005', exception('StorageException', 'Could not update node',
                                                                     exception('StorageException', 'access denied'))))
write('message', 'no_target_no_payload', message(PLUGIN, None, 10001, None, '7', None))

write('objects', 'url', bytes([0]) + url('tolvex', MASTER, 'registerPlugin'))
write('objects', 'plugin_information', bytes([1]) + plugin_information(PLUGIN, 'a;b;c', 12348))
write('objects', 'exception', bytes([6]) + exception('StorageException', 'Remote call failed',
                                                      exception('CommunicationException', 'timeout')))
write('objects', 'node', bytes([7]) + sensor)
write('objects', 'tree', bytes([7]) + tree)
write('objects', 'node_value', bytes([8]) + node_value('TOLVEXvalue', '62.5'))
write('objects', 'criteria', bytes([9]) + criteria([('path', ':Users'), ('key', 'TOLVEX*')]))
write('objects', 'storable_string', bytes([10]) + raw_long(1221312393) + raw_long(142224912322198374) + w_str('x'))

write('storage_request', 'get', bytes([0]) + w_str(':Local'))
write('storage_request', 'add_or_update', bytes([4]) + sensor)
write('storage_request', 'add_tree', bytes([2]) + tree)
write('storage_request', 'get_value', bytes([6]) + w_str(':Devices:d1') + w_str('name'))
write('storage_request', 'add_or_update_value', bytes([9]) + w_str(':Devices:d1') + node_value('name', 'tablet'))
write('storage_request', 'rename', bytes([11]) + w_str(':Devices') + w_str('Machines'))
write('storage_request', 'search', bytes([12]) + criteria([('path', ':'), ('name', 'd*')]))
write('storage_request', 'dump', bytes([16]) + w_str(':') + w_str(''))
write('storage_request', 'delete_as_master', bytes([0x80 | 5]) + w_str(':Devices'))
