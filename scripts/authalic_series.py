#!/usr/bin/python3
"""Derives the series of the geodetic latitude in the authalic one, in the
third flattening n to n^6, as src/projections/authalic_latitude.cpp holds it:
phi = beta + sum c_k sin(2k beta). Needs Debian's python3-sympy.

q(phi)/q(pi/2) = sin(beta) is solved order by order in n for
delta = phi - beta, then delta = sin 2beta * Q(cos 2beta) is written in
Chebyshev polynomials of the second kind, whose coefficients are the c_k.
"""
import sympy as sp

n, S, C, d = sp.symbols('n S C d')  # S, C: sine and cosine of beta
N = 6


def trunc(e):
    e = sp.expand(e)
    return sum(e.coeff(n, k) * n**k for k in range(N + 1))


def mul(a, b):
    return trunc(sp.expand(a) * sp.expand(b))


def reduce_cos(e):
    """Powers of C above the first through C^2 = 1 - S^2."""
    out = 0
    for (k,), coeff in sp.Poly(sp.expand(e), C).terms():
        out += coeff * C**(k % 2) * (1 - S**2)**(k // 2)
    return sp.expand(out)


e2 = trunc(sp.series(4 * n / (1 + n)**2, n, 0, N + 1).removeO())
e2pow = [sp.Integer(1)]
for m in range(N):
    e2pow.append(mul(e2pow[-1], e2))
# q = (1 - e^2) sum_m e^2m s^(2m+1) (2m+2)/(2m+1); the factor (1 - e^2) cancels.
weight = [sp.Rational(2 * m + 2, 2 * m + 1) for m in range(N + 1)]
inverse_pole = trunc(sp.series(1 / sum(e2pow[m] * weight[m] for m in range(N + 1)),
                               n, 0, N + 1).removeO())


def q_ratio(s):
    total, power, s2 = 0, s, reduce_cos(mul(s, s))
    for m in range(N + 1):
        total += mul(e2pow[m] * weight[m], power)
        power = reduce_cos(mul(power, s2))
    return reduce_cos(mul(total, inverse_pole))


delta = sp.Integer(0)
for j in range(1, N + 1):
    trial = delta + n**j * d
    cos_delta, sin_delta, power = 0, 0, sp.Integer(1)
    for k in range(N + 1):
        term = (-1)**(k // 2) * power / sp.factorial(k)
        if k % 2 == 0:
            cos_delta += term
        else:
            sin_delta += term
        power = mul(power, trial)
    sin_phi = reduce_cos(trunc(S * cos_delta + C * sin_delta))
    order = sp.expand(reduce_cos(q_ratio(sin_phi) - S).coeff(n, j))
    slope, rest = order.coeff(d, 1), order.coeff(d, 0)
    assert sp.expand(slope - C) == 0
    delta += n**j * sp.expand(sp.cancel(reduce_cos(-rest * C) / (1 - S**2)))

x = sp.Symbol('x')  # cos 2beta
Q = sp.expand(sp.cancel(delta / (S * C)).subs(S, sp.sqrt((1 - x) / 2)) / 2)
for k in range(N, 0, -1):
    u = sp.chebyshevu(k - 1, x)
    c = sp.expand(sp.Poly(Q, x).coeff_monomial(x**(k - 1)) / sp.Poly(u, x).LC())
    Q = sp.expand(Q - c * u)
    print('c%d =' % k, sp.Poly(trunc(c), n).as_expr())
assert Q == 0
