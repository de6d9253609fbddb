// The error of client B: the route, the HTTP status (always 0 in the desktop window)
// and the message, read together as "<route> → <status> <message>".

export class ApiError extends Error {
  readonly status: number;
  readonly route: string;

  constructor(route: string, status: number, message: string) {
    super(`${route} \u2192 ${status} ${message}`);
    this.name = "ApiError";
    this.status = status;
    this.route = route;
  }
}
