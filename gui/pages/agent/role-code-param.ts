// The agent page's address: /team/cto, /team/[cto] and /team/%5Bcto%5D all name [CTO].

export interface RoleCodeParam {
  code: string;
  /** False when the address was not valid percent-encoding: no persona can match it. */
  decodable: boolean;
}

function bracketed(text: string): string {
  return `[${text.replace(/^\[/, "").replace(/\]$/, "").toUpperCase()}]`;
}

export function normalizeRoleCodeParam(raw: string): RoleCodeParam {
  try {
    return { code: bracketed(decodeURIComponent(raw)), decodable: true };
  } catch {
    return { code: bracketed(raw), decodable: false };
  }
}

export const RETURN_TO_TEAM_MS = 1500;

export function notFoundNotice(code: string): string {
  return `No persona found for ${code}. Returning to team…`;
}
